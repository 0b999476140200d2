/*
 * Checks the component that turns pointer down, drag and up into callbacks carrying a GameObject,
 * and the extra work its OnDrag does in certain scenes. A test first calls Open, which loads a
 * small scene under a chosen name and leaves the relay and a spare object in the fixture. Record,
 * which needs that relay and so comes after Open, turns the callbacks into strings. Input comes
 * either from a simulated drag of the button or from calling OnDrag directly with blank event
 * data.
 */
#include "activity_framework/drag_drop/MerrowinDrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Core::Example::ItemDragHandler2;
using com::Merrowin::Events::MerrowinDrag;

class MerrowinDragTest : public testsupport::FoundationTest {
public:
    MerrowinDragTest() { world.Service<engine::EventSystem>(); }

    // A button-sized relay on a canvas, opened as the scene `name`.
    void Open(const std::string& name) {
        // The builder runs when the scene is loaded, not here, so relay and copy are unset until
        // LoadScene has called it.
        engine::SceneRegistry::Register(name, [this] {
            engine::GameObject* root = engine::GameObject::Create("Scene");
            // The tree is built inactive and switched on once complete, so nothing in it becomes
            // active before its siblings exist.
            root->SetActive(false);
            engine::GameObject* canvas = engine::RectTransform::CreateObject("Canvas", root->GetTransform());
            canvas->AddComponent<engine::Canvas>();
            engine::Image* button = SceneKit::Panel("Button", canvas->GetTransform(), {0, 0}, {200, 200},
                                                    engine::Color::White(), 20, "RelayTestButton");
            relay = button->GetGameObject()->AddComponent<MerrowinDrag>();
            copy = SceneKit::Object("Copy", canvas->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
            root->SetActive(true);
        });
        world.Service<engine::SceneManager>().LoadScene(name);
        Step(2);
    }
    // `what` is kept as a raw pointer inside the callbacks, so it has to outlive them; the tests
    // pass string literals.
    void Record(const char* what) {
        relay->OnDownPointer().Add(
            [this, what](engine::GameObject* o) { seen.push_back(std::string(what) + " down " + o->Name()); });
        relay->OnDragPointer().Add(
            [this, what](engine::GameObject* o) { seen.push_back(std::string(what) + " drag " + o->Name()); });
        relay->OnUpPointer().Add(
            [this, what](engine::GameObject* o) { seen.push_back(std::string(what) + " up " + o->Name()); });
    }
    void DragTheButton() {
        Drag(*relay->GetGameObject(), CentreOf(*relay->GetGameObject()) + engine::Vector2{150, 0}, 3);
    }

    engine::Ref<MerrowinDrag> relay;
    engine::Ref<engine::GameObject> copy;
    std::vector<std::string> seen;
};

TEST_F(MerrowinDragTest, AnUnsetRelayCarriesItsOwnObject) {
    Open("Relay");
    Record("a");
    DragTheButton();
    // The number of drag callbacks is left open, so just the first two entries and the last are
    // compared. Three is the least that keeps seen[1] apart from both ends.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "a down Button");
    EXPECT_EQ(seen[1], "a drag Button");
    EXPECT_EQ(seen.back(), "a up Button");
    EXPECT_FALSE(relay->Clicked);
    EXPECT_EQ(MerrowinDrag::sp.Get(), relay.Get());
}

TEST_F(MerrowinDragTest, ARetargetDuringThePressChangesWhatLaterEventsCarry) {
    Open("Relay");
    // Subscribed ahead of Record so that, with listeners called in order, the retarget has
    // happened by the time "later" hears the press. It still hears Button: the object carried is
    // settled before the callbacks start.
    relay->OnDownPointer().Add([this](engine::GameObject*) { relay->SetTransform(copy.Get()); });
    Record("later");
    DragTheButton();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "later down Button");
    EXPECT_EQ(seen[1], "later drag Copy");
    EXPECT_EQ(seen.back(), "later up Copy");
}

TEST_F(MerrowinDragTest, TheMainMenuDragSoundPlaysAtMostOnceInItsInterval) {
    Open("MainMenu");
    engine::PointerEventData data;
    relay->OnDrag(data);
    EXPECT_TRUE(relay->AudioPlayed);
    // The flag is up at 0.5 s and down at 0.75 s, so the interval ends in between. The second
    // OnDrag must not restart it: counted from there, a mere 0.25 s would have passed at the last
    // check.
    Seconds(0.5);
    relay->OnDrag(data);
    EXPECT_TRUE(relay->AudioPlayed);
    Seconds(0.25);
    EXPECT_FALSE(relay->AudioPlayed);
}

TEST_F(MerrowinDragTest, TheFarmSizesWhatIsDraggedOverATarget) {
    struct Case {
        const char* carried;
        engine::Vector2 expected;
    };
    const Case cases[] = {{"BarnHouse", {625, 625}}, {"Cow", {240, 240}}};
    for (const Case& c : cases) {
        Open("FarmAnimals");
        auto* handler = relay->GetGameObject()->AddComponent<ItemDragHandler2>();
        engine::GameObject* pond =
            SceneKit::Object("Pond", relay->GetTransform()->Parent(), {0.5f, 0.5f}, {0, 0}, {120, 80});
        handler->closestDistance = pond;
        copy->SetName(c.carried);
        // The size lands on this child, not on copy itself: 10 by 10 becomes 625 by 625 when copy
        // is named BarnHouse and 240 by 240 when it is named Cow.
        engine::GameObject* look = SceneKit::Object("Look", copy->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        relay->SetTransform(copy.Get());
        engine::PointerEventData data;
        relay->OnDrag(data);
        EXPECT_EQ(engine::RectTransform::Of(look)->SizeDelta(), c.expected) << c.carried;
        EXPECT_EQ(copy->GetTransform()->Parent(), pond->GetTransform()->Parent()) << c.carried;
    }
}

}  // namespace
