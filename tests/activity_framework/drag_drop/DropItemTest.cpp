/*
 * Tests how dropped things are accepted or refused near a target, and how clicks are relayed. The
 * fixture puts an ingredient at a home position, a bowl away from it, and a state machine that
 * waits for one step. Pointer calls go to the MerrowinDrag relay, and the DropItem on the same
 * object decides between snapping to the bowl and going home; an accepted drop also completes the
 * step. Loose copies with their own DraggableItem use the same DropItem to find their target, and
 * PointerClick is tested without the fixture.
 */
#include "activity_framework/drag_drop/DropItem.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/state_machine/GameStateManager.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/state_machine/State.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/PointerClick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Events::DropItem;
using com::Merrowin::Events::MerrowinDrag;
using com::Merrowin::Events::PointerClick;

constexpr engine::Vector3 kHome{100, 100, 0};
constexpr engine::Vector3 kBowl{500, 300, 0};

// An ingredient and the bowl with no camera (the pointer's world point is its screen point), and a game
// whose state machine expects one step.
class DropItemTest : public testsupport::FoundationTest {
public:
    DropItemTest() {
        auto* systems = engine::GameObject::Create("GameSystems");
        game = systems->AddComponent<com::Merrowin::Core::GameController>();
        machine = systems->AddComponent<GameStateManager>();
        game->gameStateManager = machine;
        auto* step = engine::GameObject::Create("Egg step")->AddComponent<com::Merrowin::Core::State>();
        step->stateName = "Egg";
        // The single step is also the last, so after one accepted drop the machine has no current
        // state. The tests read a null state as a completed step.
        step->isLastState = true;
        machine->PopulateStateMap({step});
        engine::GameObject* bowl = engine::GameObject::Create("Bowl");
        bowl->GetTransform()->SetPosition(kBowl);
        engine::GameObject* egg = engine::GameObject::Create("Egg");
        egg->GetTransform()->SetPosition(kHome);
        relay = egg->AddComponent<MerrowinDrag>();
        item = egg->AddComponent<DropItem>();
        item->SetPlaceHolders({bowl});
        Step(2);
    }
    // Press, one drag step to `at` and release there.
    void DropAt(engine::Vector3 at) {
        engine::PointerEventData data;
        // The pointer has to be at the drop point, with one update passed, before the handlers ask
        // for its position.
        world.Service<engine::Input>().InjectMouseMove({at.x, at.y});
        Step();
        relay->OnPointerDown(data);
        relay->OnDrag(data);
        relay->OnPointerUp(data);
    }
    engine::Vector3 Where() const { return relay->GetTransform()->Position(); }

    engine::Ref<com::Merrowin::Core::GameController> game;
    engine::Ref<GameStateManager> machine;
    engine::Ref<MerrowinDrag> relay;
    engine::Ref<DropItem> item;
};

TEST_F(DropItemTest, ADropJustInsideTheDistanceSnapsAndOneOnItGoesHome) {
    // Exactly 30 off is refused, and the step stays current. The next drop is 29.9 off on both
    // axes, about 42.3 in a straight line, and still snaps, so each axis is measured by itself.
    DropAt(kBowl + engine::Vector3{30, 0, 0});
    EXPECT_EQ(Where(), kHome);
    EXPECT_NE(machine->CurrentState(), nullptr);
    DropAt(kBowl + engine::Vector3{29.9f, -29.9f, 0});
    EXPECT_EQ(Where(), kBowl);
    EXPECT_EQ(machine->CurrentState(), nullptr);
}

TEST_F(DropItemTest, ADropAfterTheLastStepIsRefusedAndTheItemGoesHome) {
    DropAt(kBowl);
    ASSERT_EQ(machine->CurrentState(), nullptr);
    // The first drop left the egg in the bowl. It goes back first, so that the second drag begins
    // at home and a refusal can be told from an egg that just stayed put.
    relay->GetTransform()->SetPosition(kHome);
    testsupport::LogCapture log;
    DropAt(kBowl);
    EXPECT_EQ(Where(), kHome);
    EXPECT_TRUE(log.Contains("no current step is refused"));
}

TEST_F(DropItemTest, WithoutAStateMachineTheDropIsRefused) {
    game->gameStateManager = nullptr;
    testsupport::LogCapture log;
    DropAt(kBowl);
    EXPECT_EQ(Where(), kHome);
    EXPECT_TRUE(log.Contains("no state machine"));
}

TEST_F(DropItemTest, ACopyLetGoNearItsTargetReplacesWhatTheTargetHolds) {
    struct Case {
        const char* what;
        engine::Vector3 offset;
        bool tool;
        bool stays;
    };
    // An offset of 30 on one axis is enough for a refusal, even with the other at 0. The tool lies
    // right on the target and is removed all the same.
    const Case cases[] = {
        {"29.9 off", {29.9f, 29.9f, 0}, false, true},
        {"30 off", {0, 30, 0}, false, false},
        {"a tool always goes", {0, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        engine::GameObject* nail = engine::GameObject::Create("Nail");
        nail->GetTransform()->SetPosition(kBowl);
        engine::GameObject* old = engine::GameObject::Create("Old picture", nail->GetTransform());
        item->SetPlaceHolders({nail});
        engine::GameObject* frame = engine::GameObject::Create("Frame");
        frame->AddComponent<engine::SpriteRenderer>();
        frame->AddComponent<engine::BoxCollider2D>();
        auto* copy = frame->AddComponent<DraggableItem>();
        copy->m_DropItem = item;
        copy->isDraggableAlways = c.tool;
        frame->GetTransform()->SetPosition(kBowl + c.offset);
        // The mouse is over the target in every row while the frame lies at its own offset, so the
        // result depends on where the copy is, not on the pointer.
        world.Service<engine::Input>().InjectMouseMove({kBowl.x, kBowl.y});
        Step();
        // Taken before the release, which may destroy either object at once.
        const engine::Ref<engine::GameObject> kept = frame;
        const engine::Ref<engine::GameObject> oldRef = old;
        copy->OnMouseUp(frame);
        Step();
        EXPECT_EQ(static_cast<bool>(kept), c.stays) << c.what;
        // The old picture survives exactly when the copy does not, so the target is never left
        // empty by a refused copy.
        EXPECT_EQ(static_cast<bool>(oldRef), !c.stays) << c.what;
        if (c.stays) {
            // A copy that stays becomes a child of the target and loses its own renderer and
            // collider.
            EXPECT_EQ(kept->GetTransform()->Parent(), nail->GetTransform()) << c.what;
            EXPECT_EQ(kept->GetComponent<engine::SpriteRenderer>(), nullptr) << c.what;
            EXPECT_EQ(kept->GetComponent<engine::BoxCollider2D>(), nullptr) << c.what;
        }
        // Removes the target with its children, so the next row starts with a new nail and nothing
        // from this one is left at the bowl's position.
        engine::Object::DestroyImmediate(nail);
    }
}

using PointerClickTest = testsupport::FoundationTest;

// With double tap on, the click counts 1, 2, 3, 1 raise the event once, for the 2. With it off all
// four raise it, which brings the total to 5.
TEST_F(PointerClickTest, ADoubleTapRelayCountsOnlyTheSecondClick) {
    auto* click = engine::GameObject::Create("Lamp")->AddComponent<PointerClick>();
    int raised = 0;
    click->OnDownPointer().Add([&raised] { ++raised; });
    engine::PointerEventData data;
    const int counts[] = {1, 2, 3, 1};
    click->hasDoubleTap = true;
    for (int count : counts) {
        data.clickCount = count;
        click->OnPointerClick(data);
    }
    EXPECT_EQ(raised, 1);
    click->hasDoubleTap = false;
    for (int count : counts) {
        data.clickCount = count;
        click->OnPointerClick(data);
    }
    EXPECT_EQ(raised, 5);
}

}  // namespace
