/*
 * Checks that a GameObject can have a subclass of Transform as its one transform, whether the kind
 * is handed to Create, added later with AddComponent or copied by Instantiate. TaggedTransform is
 * the sample kind; dynamic_cast tells it from a plain Transform, and its mark shows whether data
 * beyond the placement survives a copy.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A transform kind of its own, with a field the copier has to carry over.
class TaggedTransform : public Transform {
  public:
    int mark = 0;
    // The source may be a plain Transform. The cast then gives null and mark keeps its value,
    // while the base call has still copied the placement.
    void CopyLocalPlacement(const Transform& from) override {
        Transform::CopyLocalPlacement(from);
        if (auto* tagged = dynamic_cast<const TaggedTransform*>(&from))
            mark = tagged->mark;
    }
    // Gives a blank object of the same kind with mark at 0; the values come over separately,
    // through CopyLocalPlacement.
    std::unique_ptr<Transform> NewOfSameType() const override { return std::make_unique<TaggedTransform>(); }
};

class TransformKindTest : public testsupport::WorldTest {};

TEST_F(TransformKindTest, ObjectMadeWithAKindKeepsItAsItsTransform) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child =
        GameObject::Create("child", parent->GetTransform(), std::make_unique<TaggedTransform>());
    ASSERT_NE(child, nullptr);
    EXPECT_NE(dynamic_cast<TaggedTransform*>(child->GetTransform()), nullptr);
    EXPECT_EQ(child->GetComponent<Transform>(), child->GetTransform());
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(TransformKindTest, AddingAKindReplacesThePlainTransformInPlace) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* middle = GameObject::Create("middle", parent->GetTransform());
    GameObject* before = GameObject::Create("before", parent->GetTransform());
    // The children start as middle, before. Moving child 0 to index 1 gives before, middle, so a
    // replacement put at the front would be noticed.
    parent->GetTransform()->GetChild(0)->SetSiblingIndex(1);  // middle after before
    GameObject* grandchild = GameObject::Create("grandchild", middle->GetTransform());
    middle->GetTransform()->SetLocalPosition({3, 4, 5});
    middle->GetTransform()->SetLocalScale({2, 2, 1});
    // A raw pointer could not show that the old transform was destroyed; the Ref tests false once
    // it is gone.
    engine::Ref<Transform> old(middle->GetTransform());

    auto* replaced = middle->AddComponent<TaggedTransform>();

    ASSERT_NE(replaced, nullptr);
    EXPECT_FALSE(old) << "the plain transform is gone";
    EXPECT_EQ(middle->GetTransform(), replaced);
    EXPECT_EQ(middle->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(replaced->Parent(), parent->GetTransform());
    EXPECT_EQ(replaced->GetSiblingIndex(), 1) << "keeps its place among its siblings";
    EXPECT_EQ(parent->GetTransform()->GetChild(0)->GetGameObject(), before);
    EXPECT_EQ(grandchild->GetTransform()->Parent(), replaced);
    EXPECT_EQ(replaced->LocalPosition(), (Vector3{3, 4, 5}));
    // The grandchild has no local offset and parent sits at the origin, so its world position is
    // exactly the one carried over to the replacement.
    EXPECT_EQ(grandchild->GetTransform()->Position(), (Vector3{3, 4, 5}));
    // Asking again answers the one already there.
    EXPECT_EQ(middle->AddComponent<TaggedTransform>(), replaced);
}

TEST_F(TransformKindTest, CopiesGetTheTransformKindOfTheirSource) {
    GameObject* root = GameObject::Create("root", nullptr, std::make_unique<TaggedTransform>());
    // The marks 7 and 9 differ from each other and from the default 0, so a lost or swapped mark
    // shows.
    static_cast<TaggedTransform*>(root->GetTransform())->mark = 7;
    GameObject* plainChild = GameObject::Create("plain", root->GetTransform());
    GameObject* taggedChild =
        GameObject::Create("tagged", root->GetTransform(), std::make_unique<TaggedTransform>());
    static_cast<TaggedTransform*>(taggedChild->GetTransform())->mark = 9;
    (void)plainChild;

    GameObject* copy = engine::Instantiate(root);

    ASSERT_NE(copy, nullptr);
    auto* copyRoot = dynamic_cast<TaggedTransform*>(copy->GetTransform());
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_EQ(copyRoot->mark, 7);
    ASSERT_EQ(copyRoot->ChildCount(), 2);
    EXPECT_EQ(dynamic_cast<TaggedTransform*>(copyRoot->GetChild(0)), nullptr) << "a plain child stays plain";
    auto* copyChild = dynamic_cast<TaggedTransform*>(copyRoot->GetChild(1));
    ASSERT_NE(copyChild, nullptr);
    EXPECT_EQ(copyChild->mark, 9);
}

}  // namespace
