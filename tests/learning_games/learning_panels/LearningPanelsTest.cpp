// The learning panels played through the finger: a tap's particles, counts, shake, outline flash, blink and
// voice request; the shake's guard; the Sound switch; the alphabet labels; the Sounds panel's items; the
// panel switcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/learning_panels/BlinkForC.h"
#include "learning_games/learning_panels/LearningActivityController.h"
#include "learning_games/learning_panels/LearningPanelBuilder.h"
#include "learning_games/learning_panels/LearningPanelsTable.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/LearningWheelScene.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using Data = LearningPanelsTable;
using Kind = Data::Kind;

// The names double as the object names that Item() looks up and as the voice names that `heard`
// collects.
constexpr Data::Item kAnimals[] = {
    {"Dog", Kind::Picture, "dog-face", {1, 1, 1, 1}},
    {"Fish", Kind::Picture, "tropical-fish", {1, 1, 1, 1}},
};
// The names are number words on purpose of contrast: in the Alphabets panel the items must still
// come out as A to J, by position and not from this table.
constexpr Data::Item kTen[] = {
    {"one", Kind::Text, "", {}},   {"two", Kind::Text, "", {}},   {"three", Kind::Text, "", {}},
    {"four", Kind::Text, "", {}},  {"five", Kind::Text, "", {}},  {"six", Kind::Text, "", {}},
    {"seven", Kind::Text, "", {}}, {"eight", Kind::Text, "", {}}, {"nine", Kind::Text, "", {}},
    {"ten", Kind::Text, "", {}},
};

// Builds one frame per test and puts panels on its canvas. Taps go through the event system, and
// their effects are read from the recorded voice requests, the counters, the tweens and the
// outline's colour.
class LearningPanelsTest : public testsupport::DialogTest {
protected:
    LearningPanelsTest() {
        world.Service<engine::EventSystem>();
        frame = LearningWheelScene::MakeFrame("Panels", engine::Color::White());
        frame.root->SetActive(true);
        // Voice requests are recorded by item name, so a test can compare their exact order
        // without playing any audio.
        LearningWheelActivity::OnPlayItemSound.Add([this](const std::string& name) { heard.push_back(name); });
        // The counters are static and outlive a test. Without this reset the exact counts checked
        // below would depend on which tests ran before.
        PerformanceManager::total_attempts = 0;
        PerformanceManager::total_success = 0;
    }

    // The panel is built first and then switched on, and the clock is moved past its fade before
    // the caller taps anything. A panel that needs more wiring before it is switched on has to be
    // built by hand, as the Sounds test does.
    LearningWheelActivity* Open(ELearningWheelActivities category, std::span<const Data::Item> items) {
        const Data::Panel data{category, "dog-face", "test", {0.5f, 0.7f, 0.9f, 1}, items};
        LearningWheelActivity* panel = LearningPanelBuilder::Build(frame.canvas, data, {1100, 500});
        panel->GetGameObject()->SetActive(true);
        Seconds(0.3);  // faded in
        return panel;
    }
    // The name must be that of an item in the panel, since the result is returned by reference. In
    // the Alphabets panel that is the letter, not the table's name.
    engine::GameObject& Item(LearningWheelActivity* panel, const char* name) {
        engine::Transform* found = panel->ActivityContainer->GetTransform()->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetGameObject();
    }
    // The tween is looked up by an id made from the item, so one item's shake says nothing about
    // another's.
    static bool Shaking(const engine::GameObject& item) {
        return engine::TweenManager::Current().IsTweening(LearningWheelActivity::WobbleId(item));
    }
    // The outline is a child object of the item with its own Image; its alpha shows how far the
    // flash has faded.
    static float OutlineAlpha(engine::GameObject& item) {
        return item.GetTransform()
            ->Find(LearningWheelActivity::kOutlineName)
            ->GetGameObject()
            ->GetComponent<engine::Image>()
            ->GetColor()
            .a;
    }

    LearningWheelScene::Frame frame;
    std::vector<std::string> heard;
};

TEST_F(LearningPanelsTest, ATapSpeaksCountsShakesAndFlashesATapDuringTheShakeOnlyCounts) {
    LearningWheelActivity* panel = Open(ELearningWheelActivities::DomesticAnimals, kAnimals);
    engine::GameObject& dog = Item(panel, "Dog");
    Tap(dog);
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"Dog"});
    EXPECT_EQ(PerformanceManager::total_attempts, 1);
    EXPECT_EQ(PerformanceManager::total_success, 1);
    EXPECT_TRUE(Shaking(dog));
    EXPECT_GT(OutlineAlpha(dog), 0.9f) << "the outline flashes at once";

    // Half a second in, the first shake is still running, so this tap meets the guard: both
    // counters go up, but no second voice is asked for.
    Seconds(0.5);
    Tap(dog);
    Step();
    EXPECT_EQ(heard.size(), 1u) << "no voice while the shake runs";
    EXPECT_EQ(PerformanceManager::total_attempts, 2);
    EXPECT_EQ(PerformanceManager::total_success, 2);

    // This is about 1.1 s after the first tap, past the one-second fade. Had the second tap
    // flashed the outline again, that flash would be only 0.6 s old and still visible.
    Seconds(0.6);
    EXPECT_FALSE(Shaking(dog));
    EXPECT_LT(OutlineAlpha(dog), 0.05f) << "faded out over a second";
    // The guard belongs to the item: two different items tapped in a row both speak, and the dog
    // speaks again now that its own shake is over.
    Tap(Item(panel, "Fish"));
    Tap(dog);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Dog", "Fish", "Dog"}));
}

TEST_F(LearningPanelsTest, WithTheSoundSwitchOffATapStillShakesAndBlinksButAsksForNoVoice) {
    // The switch is turned off before the tap, and the test then looks at the request itself:
    // `heard` stays empty, so no voice is even asked for. The shake, the blink and the count do
    // not depend on it.
    LocalDataManager::Instance()->SaveData().AudioLayerToggle.Set(AudioController::EAudioLayer::Sound, false);
    LearningWheelActivity* panel = Open(ELearningWheelActivities::DomesticAnimals, kAnimals);
    engine::GameObject& dog = Item(panel, "Dog");
    auto* blink = dog.GetComponent<BlinkForC>();
    ASSERT_NE(blink, nullptr) << "a face has eyelids";
    Tap(dog);
    Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Shaking(dog));
    // ClickAction stays true while a blink is running.
    EXPECT_TRUE(blink->ClickAction);
    EXPECT_EQ(PerformanceManager::total_success, 1);
}

TEST_F(LearningPanelsTest, ABlinkClosesAndOpensTheLidsInAboutHalfASecond) {
    LearningWheelActivity* panel = Open(ELearningWheelActivities::DomesticAnimals, kAnimals);
    auto* blink = Item(panel, "Dog").GetComponent<BlinkForC>();
    ASSERT_NE(blink, nullptr);
    // The blink is started directly and not by a tap, so the frame count begins exactly with it.
    blink->ClickEventz();
    const long long start = Frame();
    float most = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The predicate also samples the lid as the frames pass. The peak has to be caught here,
        // because by the time ClickAction drops the lid is open again and its fill is back at 0.
        most = std::max(most, blink->BlinkControl.front()->FillAmount());
        return !blink->ClickAction;
    }));
    const double seconds = static_cast<double>(Frame() - start) / kFramesPerSecond;
    // The fill goes from 0 to 1 and back, a distance of 2; at 3.75 a second that takes about 0.533
    // s. The tolerance leaves room for whole frames.
    EXPECT_NEAR(seconds, 2.0 / 3.75, 0.05);
    EXPECT_FLOAT_EQ(most, 1.0f);
    EXPECT_FLOAT_EQ(blink->BlinkControl.front()->FillAmount(), 0.0f);
    EXPECT_TRUE(blink->EyeOpen);
}

TEST_F(LearningPanelsTest, TheAlphabetPanelLabelsAndNamesItsItemsInChildOrder) {
    LearningWheelActivity* panel = Open(ELearningWheelActivities::Alphabets, kTen);
    ASSERT_EQ(panel->activityItems.size(), 10u);
    // Joining the names and the labels into strings checks the text, the count and the order in
    // one comparison each.
    std::string names, labels;
    for (const auto& item : panel->activityItems) {
        names += item->Name();
        labels += item->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    EXPECT_EQ(names, "ABCDEFGHIJ");
    EXPECT_EQ(labels, "ABCDEFGHIJ");
    // Index 2 is "three" in the table, yet the voice asked for is "C": the panel's own naming
    // decides what is spoken.
    Tap(*panel->activityItems[2]);
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"C"}) << "a letter's voice is its name";
}

TEST_F(LearningPanelsTest, TheSoundsPanelListsEveryGroupsItemsInGroupOrder) {
    auto* controller = engine::GameObject::Create("Wheel")->AddComponent<RollerCoasterController>();
    controller->_soundCategories = LearningWheelScene::MakeSoundGroups(frame.canvas, false, 200);
    // The item list is empty because this panel takes its items from the sound groups held by the
    // controller.
    const Data::Panel data{ELearningWheelActivities::Sounds, "dog-face", "sounds", {1, 1, 1, 1}, {}};
    LearningWheelActivity* panel = LearningPanelBuilder::Build(frame.canvas, data, {1100, 500});
    // The controller must be set before the panel is switched on, as the panel gets its groups
    // through it. Open() would switch it on too early.
    panel->rollerCoasterController = controller;
    panel->GetGameObject()->SetActive(true);
    Step();
    std::vector<std::string> expected;
    // The expected list is read from the same table, group by group, so new sounds need no change
    // here.
    for (const Data::SoundGroup& group : Data::kSoundGroups)
        for (const Data::Item& item : group.items) expected.emplace_back(item.name);
    std::vector<std::string> items;
    for (const auto& item : panel->activityItems) items.push_back(item->Name());
    EXPECT_EQ(items, expected);
}

TEST_F(LearningPanelsTest, TheSwitcherStepsThroughTheCategoriesAndWrapsAfterHouseHold) {
    // The categories are numbered 0 to 16, so 16 is the last and steps back to 0.
    EXPECT_EQ(LearningActivityController::NextActivity(0), 1);
    EXPECT_EQ(LearningActivityController::NextActivity(15), 16);
    EXPECT_EQ(LearningActivityController::NextActivity(16), 0);

    LearningWheelActivity* household = Open(ELearningWheelActivities::HouseHold, kAnimals);
    LearningWheelActivity* alphabets = Open(ELearningWheelActivities::Alphabets, kTen);
    // The starting category is set before the switcher exists. Both panels are on at this point,
    // and the switcher has to leave just the current one active, although Alphabets was opened
    // last.
    LearningActivityController::CurrentActivity = static_cast<int>(ELearningWheelActivities::HouseHold);
    engine::Button* button = SceneKit::TextButton("Switch", frame.canvas, "", {0, -300}, {}, "Test/Switch");
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<LearningActivityController>();
    switcher->SwitchButton = button;
    Seconds(0.3);
    EXPECT_TRUE(household->IsPanelActive);
    EXPECT_FALSE(alphabets->IsPanelActive);
    // The button was made with an empty label, so this text was written by the switcher.
    EXPECT_EQ(button->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "HouseHold");

    Tap(*button->GetGameObject());
    Seconds(0.3);
    // One tap from the last category lands on 0, which is Alphabets, and the panels and the label
    // change together.
    EXPECT_EQ(LearningActivityController::CurrentActivity, 0);
    EXPECT_FALSE(household->IsPanelActive);
    EXPECT_TRUE(alphabets->IsPanelActive);
    EXPECT_EQ(button->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "Alphabets");
}

}  // namespace
