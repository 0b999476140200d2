// Carrying an object with the pointer: it follows under the drag parent, goes back at once when dropped
// away from its target, and a derived class acts when the target is reached.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MainCamera.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "ui/drag/Drag.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A letter tile: counts arrivals and, as the tiles do, stops the carry there.
class Tile : public Drag {
public:
    int reached = 0;
    void TargetReached() override {
        ++reached;
        Reset();
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The default 1280x720 screen and a size-5 camera at the origin: 72 pixels a unit, (640, 360) at (0, 0).
// The tile sits on a scaled shelf; the carry parent is scaled differently, so a wrong scale shows.
class DragTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        testsupport::PlaceMainCamera();
        world.Service<engine::EventSystem>();
        world.Service<engine::Physics2D>();

        shelf = GameObject::Create("Shelf")->GetTransform();
        shelf->SetPosition({-2, -1, 0});
        shelf->SetLocalScale({2, 2, 1});
        carry = GameObject::Create("Carry")->GetTransform();
        carry->SetLocalScale({0.5f, 0.5f, 1});
        slot = GameObject::Create("Slot")->GetTransform();
        slot->SetPosition({3, 2, 0});

        auto* object = GameObject::Create("Tile", shelf);
        object->GetTransform()->SetLocalPosition({0.5f, 0, 0});
        object->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
        object->AddComponent<engine::BoxCollider2D>();
        tile = object->AddComponent<Tile>();
        tile->dragParent = carry;
        tile->target = slot;
        tile->range = 0.5f;
        Step();  // its start step records where it came from
    }
    static Vector2 Screen(Vector2 worldPoint) { return {640 + worldPoint.x * 72, 360 + worldPoint.y * 72}; }
    void Press(Vector2 worldPoint) {
        input.InjectMouseMove(Screen(worldPoint));
        input.InjectMouseDown(Screen(worldPoint));
        Step();
    }
    void MoveTo(Vector2 worldPoint) {
        input.InjectMouseMove(Screen(worldPoint));
        Step();
    }
    void Release(Vector2 worldPoint) {
        input.InjectMouseMove(Screen(worldPoint));
        input.InjectMouseUp(Screen(worldPoint));
        Step();
    }
    engine::Transform* TileTransform() const { return tile->GetTransform(); }

    engine::Input& input = world.Service<engine::Input>();
    engine::Transform* shelf = nullptr;
    engine::Transform* carry = nullptr;
    engine::Transform* slot = nullptr;
    Tile* tile = nullptr;
};

TEST_F(DragTest, TheObjectFollowsThePointerKeepingWhereItWasTakenHold) {
    Press({-0.9f, -0.9f});  // 0.1 right of and above the tile's centre at (-1, -1)
    EXPECT_TRUE(tile->grabbed);
    EXPECT_EQ(TileTransform()->Parent(), carry);
    ExpectNear(TileTransform()->Position(), {-1, -1, 0});

    MoveTo({0.1f, 0.6f});
    ExpectNear(TileTransform()->Position(), {0, 0.5f, 0});
    EXPECT_EQ(tile->reached, 0);
}

TEST_F(DragTest, ReleasedAwayFromTheTargetItIsBackAtOnceWithItsParentAndScale) {
    Press({-1, -1});
    MoveTo({1, 1});
    Release({1, 1});
    // The same frame: placed, re-parented and rescaled.
    EXPECT_FALSE(tile->grabbed);
    EXPECT_FALSE(tile->backToSource);
    EXPECT_EQ(TileTransform()->Parent(), shelf);
    ExpectNear(TileTransform()->Position(), {-1, -1, 0});
    ExpectNear(TileTransform()->LocalScale(), {0.5f, 0.5f, 1});
    EXPECT_EQ(tile->reached, 0);

    // The next carry starts from there again.
    Press({-1, -1});
    EXPECT_TRUE(tile->grabbed);
    Release({-1, -1});
    ExpectNear(TileTransform()->LocalScale(), {0.5f, 0.5f, 1});
}

TEST_F(DragTest, ReachingTheTargetHandsOverToTheDerivedClass) {
    Press({-1, -1});
    MoveTo({2.7f, 2});  // 0.3 from the slot, inside the range
    EXPECT_EQ(tile->reached, 1);
    EXPECT_FALSE(tile->grabbed);
    // Released there, it stays where the derived class left it.
    Release({2.7f, 2});
    EXPECT_EQ(TileTransform()->Parent(), carry);
    ExpectNear(TileTransform()->Position(), {2.7f, 2, 0});
}

TEST_F(DragTest, TheTargetCountsOnlyStrictlyInsideTheRange) {
    struct Case {
        Vector3 at;
        bool near;
    };
    const Case cases[] = {{{3.49f, 2, 0}, true}, {{3.5f, 2, 0}, false}, {{3, 2, 0.4f}, true}, {{3, 2.6f, 0}, false}};
    for (const Case& c : cases) {
        TileTransform()->SetPosition(c.at);
        EXPECT_EQ(tile->IsNearTarget(), c.near) << c.at.x << "," << c.at.y << "," << c.at.z;
    }
    tile->target = nullptr;
    TileTransform()->SetPosition({3, 2, 0});
    EXPECT_FALSE(tile->IsNearTarget());
}

TEST_F(DragTest, APressThatCannotDragLeavesTheObjectAlone) {
    class Locked : public Drag {
        bool CanDrag() override { return false; }
    };
    auto* object = GameObject::Create("Locked");
    object->GetTransform()->SetPosition({3, -2, 0});
    object->AddComponent<engine::BoxCollider2D>();
    auto* locked = object->AddComponent<Locked>();
    Step();
    Press({3, -2});
    MoveTo({0, 0});
    EXPECT_FALSE(locked->grabbed);
    ExpectNear(object->GetTransform()->Position(), {3, -2, 0});
}

TEST_F(DragTest, OnAnOverlayThePointerIsTakenInScreenPixels) {
    auto* object = GameObject::Create("Sticker");
    object->GetTransform()->SetPosition({200, 100, 0});
    auto* sticker = object->AddComponent<::Drag>();
    sticker->isScreenSpaceOverlay = true;
    Step();
    input.InjectMouseMove({210, 100});
    Step();
    engine::PointerEventData press;
    sticker->OnPointerDown(press);
    input.InjectMouseMove({310, 150});
    Step();
    ExpectNear(object->GetTransform()->Position(), {300, 150, 0});
}

TEST_F(DragTest, WithoutACameraAPressLogsOnceAndCarriesNothing) {
    engine::Object::DestroyImmediate(GameObject::FindWithTag("MainCamera"));
    auto* object = GameObject::Create("Orphan");
    auto* orphan = object->AddComponent<::Drag>();
    Step();
    testsupport::LogCapture log;
    engine::PointerEventData press;
    orphan->OnPointerDown(press);
    orphan->OnPointerDown(press);
    Step(2);
    EXPECT_FALSE(orphan->grabbed);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
