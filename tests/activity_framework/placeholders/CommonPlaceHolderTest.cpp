/*
 * Checks how a drop target chooses which of its child variants to show. A test opens a scene built
 * around one target, drops items on it by name and reads which children are active; the scene's
 * name decides whether earlier variants stay. Further tests follow the hint, which blinks in one
 * scene and simply shows in another, and the double tap, which is observed through the log.
 */
#include "activity_framework/placeholders/CommonPlaceHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "tests/foundation/FoundationTest.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace {

// One child of the target. An empty tag leaves the child's tag untouched, and shown is its state
// before the first drop.
struct Variant {
    const char* name;
    const char* tag;
    bool shown;
};

class PlaceHolderTest : public testsupport::FoundationTest {
public:
    // A target with its variants, opened as the scene `sceneName`.
    CommonPlaceHolder* Open(const std::string& sceneName, const std::vector<Variant>& variants, bool onlyOne = false) {
        // The builder runs later, when the scene is loaded, so it keeps its own copies of the
        // variants and the flag. It also writes to the fixture's target through this.
        engine::SceneRegistry::Register(sceneName, [this, variants, onlyOne] {
            engine::GameObject* root = engine::GameObject::Create("Scene");
            // Kept inactive until the hint and the variant list are set, so that the target does
            // not start up half filled.
            root->SetActive(false);
            auto* object = engine::GameObject::Create("Pond", root->GetTransform());
            target = object->AddComponent<CommonPlaceHolder>();
            target->UseOnlyOneItem = onlyOne;
            engine::GameObject* hint = engine::GameObject::Create("Hint", root->GetTransform());
            hint->SetActive(false);
            target->currentPlaceholder = hint;
            for (const Variant& v : variants) {
                engine::GameObject* child = engine::GameObject::Create(v.name, object->GetTransform());
                if (*v.tag) child->SetTag(v.tag);
                child->SetActive(v.shown);
                target->subItemList.push_back(child);
            }
            root->SetActive(true);
        });
        world.Service<engine::SceneManager>().LoadScene(sceneName);
        Step(2);
        // Null if the builder has not run, which is why the table test asserts on it before
        // dropping anything.
        return target.Get();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Walks the children in the order they were created, so expected lists follow the variants
        // and not the drops.
        for (const engine::Transform* child : target->GetTransform()->Children())
            if (child->GetGameObject()->ActiveSelf()) shown.push_back(child->GetGameObject()->Name());
        return shown;
    }

    engine::Ref<CommonPlaceHolder> target;
};

TEST_F(PlaceHolderTest, ADropShowsTheVariantOfItsNameByTheRulesOfTheScene) {
    struct Case {
        const char* what;
        const char* scene;
        std::vector<Variant> variants;
        bool onlyOne;
        std::vector<const char*> drops;
        std::vector<std::string> shown;
    };
    // The last two cases differ in the onlyOne flag alone: the same two drops leave only Sheep
    // with it and both animals without it.
    const Case cases[] = {
        {"elsewhere the dropped variant replaces the shown one; animals stay",
         "KidsRoomArrangement",
         {{"Rug", "", true}, {"Mat", "", false}, {"Cat", "Animal", true}},
         false,
         {"Mat"},
         {"Mat", "Cat"}},
        {"the flower shop adds flowers",
         "FlowerShopNew",
         {{"Rose", "", false}, {"Tulip", "", false}},
         false,
         {"Rose", "Tulip"},
         {"Rose", "Tulip"}},
        {"a new message card replaces the shown card",
         "FlowerShopNew",
         {{"MessageCard1", "FlowerMessageCard", true}, {"MessageCard2", "FlowerMessageCard", false}},
         false,
         {"MessageCard2"},
         {"MessageCard2"}},
        {"decor replaces the animals",
         "FarmAnimals",
         {{"Cow", "Animal", true}, {"Decor1", "", false}},
         false,
         {"Decor1"},
         {"Decor1"}},
        {"the farm keeps only the last drop",
         "FarmAnimals",
         {{"Cow", "Animal", false}, {"Sheep", "Animal", false}},
         true,
         {"Cow", "Sheep"},
         {"Sheep"}},
        {"without only-one the farm's animals add up",
         "FarmAnimals",
         {{"Cow", "Animal", false}, {"Sheep", "Animal", false}},
         false,
         {"Cow", "Sheep"},
         {"Cow", "Sheep"}},
    };
    for (const Case& c : cases) {
        // Several cases share a scene name, so a scene is registered again under a name already in
        // use and the newest builder has to be the one that runs.
        CommonPlaceHolder* pond = Open(c.scene, c.variants, c.onlyOne);
        ASSERT_NE(pond, nullptr) << c.what;
        // The drops of a case land on the same target one after another, so later ones meet what
        // earlier ones left shown.
        for (const char* drop : c.drops) pond->OnItemPlaced(drop);
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_TRUE(pond->itemPlaced) << c.what;
        EXPECT_FALSE(pond->currentPlaceholder->ActiveSelf()) << c.what;
    }
}

TEST_F(PlaceHolderTest, ANameNoVariantHasShowsNothingAndForgetsNothing) {
    CommonPlaceHolder* pond = Open("FarmAnimals", {{"Cow", "", false}, {"Duck", "", false}}, true);
    pond->OnItemPlaced("Cow");
    pond->OnItemPlaced("Tractor");
    // The unknown name still clears the display, as Cow is no longer shown. The records are
    // untouched: Cow stays the current object and the only dropped one.
    EXPECT_TRUE(Shown().empty());
    ASSERT_TRUE(pond->curActiveObj);
    EXPECT_EQ(pond->curActiveObj->Name(), "Cow");
    EXPECT_EQ(pond->DroppedObjects.size(), 1u);
}

TEST_F(PlaceHolderTest, TheKidsRoomHintBlinksOnlyWhileTheTutorialIsOnAndNothingLanded) {
    CommonPlaceHolder* pond = Open("KidsRoomArrangement", {});
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialController>();
    Step();
    // Set after the step, so that nothing the tutorial does on its first frame can overwrite the
    // flag.
    tutorial->isTutorialOn = true;
    engine::GameObject* hint = pond->currentPlaceholder.Get();
    EXPECT_EQ(pond->StartAnim(), hint);
    Step();
    EXPECT_TRUE(hint->ActiveSelf());
    // The hint changes every half second: shown at first, hidden after 0.5 s, shown again after 1
    // s.
    Seconds(0.5);
    EXPECT_FALSE(hint->ActiveSelf());
    Seconds(0.5);
    EXPECT_TRUE(hint->ActiveSelf());
    // Dropped while the hint is visible, so hiding it is the work of the drop. The target has no
    // variants here, yet the drop still counts as placed.
    pond->OnItemPlaced("Rug");
    // A blink still running would hide the hint after 0.5 s and show it again from 1.0 to 1.5 s,
    // so at 1.2 s it would be caught.
    Seconds(1.2);
    EXPECT_FALSE(hint->ActiveSelf());
    // Placed: the hint is returned but neither shown nor blinking.
    EXPECT_EQ(pond->StartAnim(), hint);
    Seconds(0.6);
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(PlaceHolderTest, OutsideTheKidsRoomTheHintJustShows) {
    CommonPlaceHolder* pond = Open("FlowerShopNew", {});
    EXPECT_EQ(pond->StartAnim(), pond->currentPlaceholder.Get());
    EXPECT_TRUE(pond->currentPlaceholder->ActiveSelf());
    pond->currentPlaceholder = nullptr;
    // A target without a hint is allowed and gives null.
    EXPECT_EQ(pond->StartAnim(), nullptr);
}

TEST_F(PlaceHolderTest, TwoTapsWithinHalfASecondAreADoubleTap) {
    // The double tap is visible here only as a log line, so the app log has to be on. It is
    // switched off again at the end because the setting is shared.
    engine::Log::SetAppLogEnabled(true);
    CommonPlaceHolder* pond = Open("FlowerShopNew", {});
    engine::PointerEventData tap;
    {
        testsupport::LogCapture log;
        pond->OnPointerDown(tap);
        // The gaps of 0.4 s and 0.6 s lie on either side of the half-second limit.
        Seconds(0.4);
        pond->OnPointerDown(tap);
        EXPECT_TRUE(log.Contains("Double Tap Pond"));
    }
    // A long pause, so that the next tap cannot pair with the second tap of the block above.
    Seconds(2);
    {
        testsupport::LogCapture log;
        pond->OnPointerDown(tap);
        Seconds(0.6);
        pond->OnPointerDown(tap);
        EXPECT_FALSE(log.Contains("Double Tap"));
    }
    engine::Log::SetAppLogEnabled(false);
}

}  // namespace
