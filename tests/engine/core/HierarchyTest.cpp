/*
 * Exercises the object tree in a live test world: lookups by name, tag and type, sibling order,
 * reparenting and the lifetime of handles. The tests build a few small objects, change the tree
 * and check what lookups or handles answer afterwards. Destroy takes effect only when the world is
 * stepped, so the handle test looks both before and after a Step.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace {

class Marker : public engine::Component {};
class SpecialMarker : public Marker {};

class HierarchyTest : public testsupport::WorldTest {};

TEST_F(HierarchyTest, FindsByNameTagAndTypeAmongActiveObjectsInHierarchyOrder) {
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
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(HierarchyTest, ComponentLookupsInChildrenAndParents) {
    auto* root = engine::GameObject::Create("root");
    auto* mid = engine::GameObject::Create("mid", root->GetTransform());
    auto* leaf = engine::GameObject::Create("leaf", mid->GetTransform());
    auto* marker = leaf->AddComponent<Marker>();
    mid->SetActive(false);

    // leaf itself was not switched off, but mid above it was, so the search passes it over unless
    // inactive objects are included.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    // The search counts the starting object too: root, mid and leaf give three transforms.
    EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>(true).size(), 3u);
    EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(true), leaf->GetTransform());
    auto* rootMarker = root->AddComponent<Marker>();
    mid->SetActive(true);
    // mid has no Marker of its own, so the search climbs to root.
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
}

TEST_F(HierarchyTest, SiblingIndexAndReparenting) {
    auto* parent = engine::GameObject::Create("parent");
    auto* t = parent->GetTransform();
    auto* a = engine::GameObject::Create("a", t)->GetTransform();
    auto* b = engine::GameObject::Create("b", t)->GetTransform();
    auto* c = engine::GameObject::Create("c", t)->GetTransform();
    c->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0), c);
    // The order is now c, a, b, which moves a from index 0 to 1.
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(0);
    EXPECT_EQ(t->GetChild(0), b);
    EXPECT_EQ(t->Find("a"), a);

    auto* inner = engine::GameObject::Create("inner", a)->GetTransform();
    EXPECT_EQ(t->Find("a/inner"), inner);
    // A cycle is refused.
    t->SetParent(inner);
    // inner lies below a, which lies below parent, so the call changes nothing and parent stays a
    // root object.
    EXPECT_EQ(t->Parent(), nullptr);
    inner->SetParent(nullptr);
    EXPECT_EQ(inner->Parent(), nullptr);
    EXPECT_EQ(a->ChildCount(), 0);
    // An object detached from its parent joins the end of the world's root list.
    EXPECT_EQ(world.RootObjects().back(), inner->GetGameObject());
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisables) {
    auto* off = engine::GameObject::Create("off");
    off->SetActive(false);
    auto* go = engine::GameObject::Create("go");
    auto* marker = go->AddComponent<Marker>();
    EXPECT_TRUE(marker->IsActiveAndEnabled());
    // Neither go nor marker is switched off here; the inactive new parent alone takes the marker
    // out of action.
    go->GetTransform()->SetParent(off->GetTransform());
    EXPECT_FALSE(marker->IsActiveAndEnabled());
}

TEST_F(HierarchyTest, HandlesExpireWhenTheirObjectDies) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent->GetTransform());
    engine::Ref<engine::GameObject> parentRef(parent);
    engine::Ref<Marker> markerRef(child->AddComponent<SpecialMarker>());
    engine::Ref<engine::Component> asBase = markerRef;
    // The handle converted to the base type can still be narrowed, because the object behind it is
    // a SpecialMarker.
    EXPECT_TRUE(asBase.As<SpecialMarker>());
    const int id = parent->GetInstanceID();
    EXPECT_GT(id, 0);
    EXPECT_NE(child->GetInstanceID(), id);

    // Only parent is named, yet markerRef expires as well, because destroying an object takes its
    // children and their components with it.
    engine::Object::Destroy(parent);
    EXPECT_TRUE(parentRef);
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(markerRef == nullptr);
    // A new object in the freed slot does not revive old handles.
    auto* fresh = engine::GameObject::Create("fresh");
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(fresh));
}

TEST_F(HierarchyTest, TransformCannotBeDestroyedAlone) {
    auto* go = engine::GameObject::Create("go");
    // Even the immediate form of destruction leaves the transform in place, and the object stays
    // findable.
    engine::Object::DestroyImmediate(go->GetTransform());
    EXPECT_NE(go->GetTransform(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("go"), go);
}

}  // namespace
