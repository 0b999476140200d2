/*
 * Tests the object tree: finding objects and components, moving transforms between parents,
 * handles that expire, and transforms of a derived kind. Every object has exactly one transform,
 * which holds its place in the tree, so parent links, sibling order and search order all run
 * through transforms. Being active is inherited from the parents and decides what the searches
 * see. The second half swaps in a transform class with its own field and checks that creating,
 * replacing and copying keep both the kind and the links around it.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace {

class Marker : public engine::Component {};
// Has no members of its own; it shows that a search for Marker also accepts derived types.
class SpecialMarker : public Marker {};

class GameObjectTest : public testsupport::WorldTest {};

TEST_F(GameObjectTest, FindsByNameTagAndTypeAmongActiveObjectsInHierarchyOrder) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b", a->GetTransform());
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Marker>();
    b->AddComponent<SpecialMarker>();
    b->SetTag("Player");

    EXPECT_EQ(engine::GameObject::Find("b"), b);
    EXPECT_EQ(engine::GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), b);
    // A derived type counts, and inactive objects only when asked for.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Marker>(), b->GetComponent<Marker>());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Marker>().size(), 1u);
    // The true argument adds the marker on the hidden object to the one on b.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(GameObjectTest, ComponentLookupsInChildrenAndParents) {
    auto* root = engine::GameObject::Create("root");
    auto* mid = engine::GameObject::Create("mid", root->GetTransform());
    auto* leaf = engine::GameObject::Create("leaf", mid->GetTransform());
    auto* marker = leaf->AddComponent<Marker>();
    // Makes the leaf inactive as well, through its parent, so the plain search from the root no
    // longer finds its marker.
    mid->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    // The search includes the object it starts from: root, mid and leaf each have a transform.
    EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>(true).size(), 3u);
    // Searching upwards also starts at the object itself, so the leaf's own transform wins over
    // its parents'.
    EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(true), leaf->GetTransform());
    auto* rootMarker = root->AddComponent<Marker>();
    mid->SetActive(true);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
}

TEST_F(GameObjectTest, SiblingIndexAndReparenting) {
    auto* parent = engine::GameObject::Create("parent");
    auto* t = parent->GetTransform();
    auto* a = engine::GameObject::Create("a", t)->GetTransform();
    auto* b = engine::GameObject::Create("b", t)->GetTransform();
    auto* c = engine::GameObject::Create("c", t)->GetTransform();
    c->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0), c);
    // The order is now c, a, b.
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // Moves b to the front and shifts the others back: b, c, a.
    b->SetSiblingIndex(0);
    EXPECT_EQ(t->GetChild(0), b);
    EXPECT_EQ(t->Find("a"), a);

    auto* inner = engine::GameObject::Create("inner", a)->GetTransform();
    // A slash steps down one level, so this is the child inner of the child a.
    EXPECT_EQ(t->Find("a/inner"), inner);
    // A cycle is refused.
    t->SetParent(inner);
    // Inner lies two levels below t, so the request would have closed a loop; t stays a root.
    EXPECT_EQ(t->Parent(), nullptr);
    inner->SetParent(nullptr);
    EXPECT_EQ(inner->Parent(), nullptr);
    EXPECT_EQ(a->ChildCount(), 0);
    // An object that loses its parent joins the roots at the end of their order.
    EXPECT_EQ(world.RootObjects().back(), inner->GetGameObject());
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
    auto* off = engine::GameObject::Create("off");
    off->SetActive(false);
    auto* go = engine::GameObject::Create("go");
    auto* marker = go->AddComponent<Marker>();
    EXPECT_TRUE(marker->IsActiveAndEnabled());
    // The object's own active flag is untouched; the marker is disabled only because its new
    // parent is inactive.
    go->GetTransform()->SetParent(off->GetTransform());
    EXPECT_FALSE(marker->IsActiveAndEnabled());
}

TEST_F(GameObjectTest, HandlesExpireWhenTheirObjectDies) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent->GetTransform());
    engine::Ref<engine::GameObject> parentRef(parent);
    engine::Ref<Marker> markerRef(child->AddComponent<SpecialMarker>());
    // A handle converts to its base type by itself, while the way back down has to be asked for
    // with As.
    engine::Ref<engine::Component> asBase = markerRef;
    EXPECT_TRUE(asBase.As<SpecialMarker>());
    const int id = parent->GetInstanceID();
    EXPECT_GT(id, 0);
    EXPECT_NE(child->GetInstanceID(), id);

    engine::Object::Destroy(parent);
    // Destroy only marks the object. It lives until the end of the frame, which the next step
    // brings.
    EXPECT_TRUE(parentRef);
    Step();
    EXPECT_FALSE(parentRef);
    // The child went with its parent, and so did the component on it.
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(markerRef == nullptr);
    // A new object in the freed slot does not revive old handles.
    auto* fresh = engine::GameObject::Create("fresh");
    // The old handle must not match the newcomer even if both share a slot.
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(fresh));
}

TEST_F(GameObjectTest, TransformCannotBeDestroyedAlone) {
    auto* go = engine::GameObject::Create("go");
    engine::Object::DestroyImmediate(go->GetTransform());
    // The request is ignored, because an object without a transform would have no place in the
    // tree.
    EXPECT_NE(go->GetTransform(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("go"), go);
}

}  // namespace

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A transform kind of its own, with a field the copier has to carry over.
class TaggedTransform : public Transform {
public:
    int mark = 0;
    // The base part comes first, then the extra field if the source has one. The source may be a
    // plain transform, as when AddComponent replaces one; the cast then gives null and mark keeps
    // its value.
    void CopyLocalPlacement(const Transform& from) override {
        Transform::CopyLocalPlacement(from);
        if (auto* tagged = dynamic_cast<const TaggedTransform*>(&from)) mark = tagged->mark;
    }
    // Returns a blank transform of this class and copies nothing; the values come over through
    // CopyLocalPlacement. A kind that leaves out this override would not be able to reproduce
    // itself.
    std::unique_ptr<Transform> NewOfSameType() const override { return std::make_unique<TaggedTransform>(); }
};

class TransformKindTest : public testsupport::WorldTest {};

TEST_F(TransformKindTest, ObjectMadeWithAKindKeepsItAsItsTransform) {
    GameObject* parent = GameObject::Create("parent");
    // The new object takes over ownership of the transform passed in, and uses it in place of a
    // plain one.
    GameObject* child = GameObject::Create("child", parent->GetTransform(), std::make_unique<TaggedTransform>());
    ASSERT_NE(child, nullptr);
    EXPECT_NE(dynamic_cast<TaggedTransform*>(child->GetTransform()), nullptr);
    // A lookup by the base type must find the derived transform, and not a second plain one beside
    // it.
    EXPECT_EQ(child->GetComponent<Transform>(), child->GetTransform());
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(TransformKindTest, AddingAKindReplacesThePlainTransformInPlace) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* middle = GameObject::Create("middle", parent->GetTransform());
    GameObject* before = GameObject::Create("before", parent->GetTransform());
    // Without the move, middle would be at index 0, and a replacement wrongly put at the end could
    // not be told from one put at the front by a single index.
    parent->GetTransform()->GetChild(0)->SetSiblingIndex(1);  // middle after before
    GameObject* grandchild = GameObject::Create("grandchild", middle->GetTransform());
    middle->GetTransform()->SetLocalPosition({3, 4, 5});
    middle->GetTransform()->SetLocalScale({2, 2, 1});
    // Watches the old transform through a handle, since a raw pointer to it is invalid after the
    // replacement.
    engine::Ref<Transform> old(middle->GetTransform());

    auto* replaced = middle->AddComponent<TaggedTransform>();

    ASSERT_NE(replaced, nullptr);
    EXPECT_FALSE(old) << "the plain transform is gone";
    EXPECT_EQ(middle->GetTransform(), replaced);
    // Counts as a replacement only if the old transform is no longer listed among the components.
    EXPECT_EQ(middle->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(replaced->Parent(), parent->GetTransform());
    EXPECT_EQ(replaced->GetSiblingIndex(), 1) << "keeps its place among its siblings";
    EXPECT_EQ(parent->GetTransform()->GetChild(0)->GetGameObject(), before);
    // The children have to be linked to the new transform, or they would point at one that is
    // gone.
    EXPECT_EQ(grandchild->GetTransform()->Parent(), replaced);
    EXPECT_EQ(replaced->LocalPosition(), (Vector3{3, 4, 5}));
    // The grandchild sits at local zero and the parent at the origin, so its world position is
    // that of middle; the scale of 2 has no offset to act on.
    EXPECT_EQ(grandchild->GetTransform()->Position(), (Vector3{3, 4, 5}));
    // Asking again answers the one already there.
    EXPECT_EQ(middle->AddComponent<TaggedTransform>(), replaced);
}

TEST_F(TransformKindTest, CopiesGetTheTransformKindOfTheirSource) {
    GameObject* root = GameObject::Create("root", nullptr, std::make_unique<TaggedTransform>());
    // The static cast is valid because the object was created with this kind one line earlier.
    static_cast<TaggedTransform*>(root->GetTransform())->mark = 7;
    GameObject* plainChild = GameObject::Create("plain", root->GetTransform());
    GameObject* taggedChild = GameObject::Create("tagged", root->GetTransform(), std::make_unique<TaggedTransform>());
    // Differs from the root's 7, so a copy that took its value from the wrong transform would
    // show.
    static_cast<TaggedTransform*>(taggedChild->GetTransform())->mark = 9;
    (void)plainChild;

    GameObject* copy = engine::Instantiate(root);

    ASSERT_NE(copy, nullptr);
    auto* copyRoot = dynamic_cast<TaggedTransform*>(copy->GetTransform());
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_EQ(copyRoot->mark, 7);
    // The children keep their order in the copy, so index 0 is the plain one and index 1 the
    // tagged one.
    ASSERT_EQ(copyRoot->ChildCount(), 2);
    EXPECT_EQ(dynamic_cast<TaggedTransform*>(copyRoot->GetChild(0)), nullptr) << "a plain child stays plain";
    auto* copyChild = dynamic_cast<TaggedTransform*>(copyRoot->GetChild(1));
    ASSERT_NE(copyChild, nullptr);
    EXPECT_EQ(copyChild->mark, 9);
}

}  // namespace
