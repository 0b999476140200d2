/*
 * Tests how AudioController finds, plays and completes clips by tag, and how the saved sound and
 * music switches govern the app's audio players. The fixture builds a controller from records made
 * in the test, so a case is defined by its tags, clip lengths and volumes. Completions run on
 * simulated time: a test counts the calls, steps some frames and counts again. The parameterised
 * suites cover lookups that find nothing, the rule for stopping the source, and the four switch
 * states.
 */
#include "ui/audio/AudioController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AudioTest.h"
#include "LogCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/audio/ButtonClickAudio.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/audio/AudioOnPointerClick.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

class AudioControllerTest : public uitest::AudioTest {
public:
    AudioController* Controller(std::vector<AudioComponent> records) {
        auto data = std::make_shared<AudioComponentData>();
        data->audioFiles = std::move(records);
        auto* controller = GameObject::Create("Sounds")->AddComponent<AudioController>();
        controller->audioData = data;
        return controller;
    }
    // The tag also names the clip. The default length of 0.5 s is 30 frames, which the frame
    // counts in the tests rely on.
    static AudioComponent Record(const std::string& tag, double seconds = 0.5, float volume = 1.0f) {
        return {.CustomTriggerTag = tag, .ClipToPlay = Clip(tag, seconds), .Volume = volume};
    }
};

TEST_F(AudioControllerTest, SoundOffCompletesWithinTheCallAndPlaysNothing) {
    auto* sounds = Controller({Record("OnClick")});
    SetSwitch(Layer::Sound, false);
    int completions = 0;
    sounds->TriggerAudio("OnClick", [&] { ++completions; });
    // Checked with no Step in between: with sound off the callback runs inside TriggerAudio, so a
    // caller that waits for it is not left hanging.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sounds->IsPlaying());
}

TEST_F(AudioControllerTest, CompletionComesAfterTheClipLengthEvenWhenStopped) {
    auto* sounds = Controller({Record("OnClick", 0.5)});
    int completions = 0;
    sounds->TriggerAudio("OnClick", [&] { ++completions; });
    EXPECT_TRUE(sounds->IsPlaying());
    sounds->StopAudio();
    // The clip of 0.5 s is due after 30 frames. At 28 the callback must still be waiting although
    // the source was stopped, at 32 it has come, and another 60 frames must not bring it again.
    Step(28);
    EXPECT_EQ(completions, 0);
    Step(4);
    EXPECT_EQ(completions, 1);
    Step(60);
    EXPECT_EQ(completions, 1);
}

// The continuation belongs to the scene that asked for it; once the scene's controller is gone (the child
// left mid-clip) it must not run against the freed objects.
TEST_F(AudioControllerTest, ACompletionIsDroppedWhenTheControllerIsDestroyedFirst) {
    auto* sounds = Controller({Record("OnClick", 0.5)});
    int completions = 0;
    sounds->TriggerAudio("OnClick", [&] { ++completions; });
    // Ten of the 30 frames have passed, so the callback is still pending when the object goes; the
    // 60 after that take the clock well past its time.
    Step(10);
    engine::Object::Destroy(sounds->GetGameObject());
    Step(60);
    EXPECT_EQ(completions, 0);
}

struct MissingCase {
    const char* name;
    bool withAsset;
    const char* tag;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class AudioControllerMissingTest : public AudioControllerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AudioControllerMissingTest, NothingPlaysTheCompletionComesAtOnceAndTheLengthIsZero) {
    // The last check reads the captured log, so the app log is turned on before the calls that
    // write the message.
    engine::Log::SetAppLogEnabled(true);
    testsupport::LogCapture log;
    auto* sounds = Controller({Record("OnClick")});
    if (!GetParam().withAsset) sounds->audioData = nullptr;
    int completions = 0;
    sounds->TriggerAudio(GetParam().tag, [&] { ++completions; });
    sounds->PlayAudioByTag(GetParam().tag);
    // The one completion belongs to the trigger and came without a step; PlayAudioByTag is given
    // no callback.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sounds->IsPlaying());
    EXPECT_EQ(sounds->GetAudioLength(GetParam().tag), 0);
    EXPECT_TRUE(log.Contains("Currently Playing audio Name : Audio File Is Not there"));
}

// Tags are compared with their case, so "onclick" does not find "OnClick". NoAsset asks for a tag
// that would be found if the data were there.
INSTANTIATE_TEST_SUITE_P(Cases, AudioControllerMissingTest,
                         ::testing::Values(MissingCase{"UnknownTag", true, "Cheer"},
                                           MissingCase{"TagDiffersInCase", true, "onclick"},
                                           MissingCase{"NoAsset", false, "OnClick"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioControllerTest, LengthIsTheTaggedClipsOwn) {
    // Cheer is the second record, so a lookup that just took the first clip would give 0.25 and
    // fail.
    auto* sounds = Controller({Record("OnClick", 0.25), Record("Cheer", 1.5)});
    EXPECT_DOUBLE_EQ(sounds->GetAudioLength("Cheer"), 1.5);
    EXPECT_DOUBLE_EQ(sounds->GetAudioLength("OnClick"), 0.25);
}

TEST_F(AudioControllerTest, TracingGameSilencesPlayByTagButNotTrigger) {
    // PlayAudioByTag goes by the name of the scene, so an empty scene under that name is enough.
    // The load gets its frame before the controller is made, which puts the controller in the new
    // scene.
    engine::SceneRegistry::Register("TracingGame", [] {});
    world.Service<engine::SceneManager>().LoadScene("TracingGame");
    Step();
    auto* sounds = Controller({Record("OnClick")});
    sounds->PlayAudioByTag("OnClick");
    EXPECT_FALSE(sounds->IsPlaying());
    sounds->TriggerAudio("OnClick");
    EXPECT_TRUE(sounds->IsPlaying());
}

TEST_F(AudioControllerTest, PlayByTagUsesTheRecordVolumeWhichStaysOnTheSource) {
    auto* sounds = Controller({Record("Zero", 0.5, 0.0f), Record("Soft", 0.5, 0.4f), Record("Plain", 0.5, 1.0f)});
    // 0.2 is none of the expected volumes, so a value left untouched would show. Zero turns it to
    // 1.0, Soft to 0.4, and the trigger of Plain leaves 0.4 although its record says 1.0.
    sounds->GetAudioSource()->SetVolume(0.2f);
    sounds->PlayAudioByTag("Zero");
    EXPECT_FLOAT_EQ(sounds->GetAudioSource()->Volume(), 1.0f) << "a volume of 0 or less means full";
    sounds->PlayAudioByTag("Soft");
    EXPECT_FLOAT_EQ(sounds->GetAudioSource()->Volume(), 0.4f);
    sounds->TriggerAudio("Plain");
    EXPECT_FLOAT_EQ(sounds->GetAudioSource()->Volume(), 0.4f) << "a trigger plays at the source's volume";
}

struct StopRuleCase {
    const char* name;
    std::vector<std::string> tags;
    bool stops;
};
void PrintTo(const StopRuleCase& c, std::ostream* os) { *os << c.name; }

class AudioControllerStopRuleTest : public AudioControllerTest, public ::testing::WithParamInterface<StopRuleCase> {};

TEST_P(AudioControllerStopRuleTest, ATriggerStopsTheSourceOnlyWhenARecordAfterTheFirstHasATag) {
    std::vector<AudioComponent> records;
    for (const auto& tag : GetParam().tags) records.push_back(Record(tag, 2.0));
    records.push_back(Record("", 2.0));  // an untagged record never counts
    auto* sounds = Controller(records);
    // This clip of 5 s is the probe: "NotThere" matches no record, so the trigger starts nothing
    // itself, and whether the source still plays tells whether it was stopped.
    sounds->GetAudioSource()->PlayOneShot(Clip("Long", 5.0));
    sounds->TriggerAudio("NotThere");
    EXPECT_EQ(sounds->IsPlaying(), !GetParam().stops);
}

// With {"OnClick", ""} no record after the first has a tag and the long clip goes on; with {"",
// "Cheer"} the second has one and the clip stops, though the first is untagged.
INSTANTIATE_TEST_SUITE_P(Cases, AudioControllerStopRuleTest,
                         ::testing::Values(StopRuleCase{"OnlyTheFirstTagged", {"OnClick"}, false},
                                           StopRuleCase{"TwoTagged", {"OnClick", "Cheer"}, true},
                                           StopRuleCase{"FirstUntaggedSecondTagged", {"", "Cheer"}, true},
                                           StopRuleCase{"SecondUntagged", {"OnClick", ""}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every player against the four states of the two saved switches.
struct SwitchCase {
    const char* name;
    bool sound;
    bool music;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class AudioSwitchTableTest : public AudioControllerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitchTableTest, EachPlayerFollowsItsSwitch) {
    const SwitchCase& c = GetParam();
    auto* tagged = Controller({Record("OnClick")});
    auto* eventSound = GameObject::Create("Element")->AddComponent<AudioOnPointerClick>();
    eventSound->audioClip = Clip("Element");
    auto* clickObject = GameObject::Create("Button");
    auto* clickAudio = clickObject->AddComponent<ButtonClickAudio>();
    clickAudio->clipToBePlayed = Clip("Click");
    auto* app = MerrowinAudioController::Create(nullptr);
    Step();  // Starts: the button is wired, the app-wide controller reads the switches
    auto* menuMusic = BackgroundMusicManager::Instance();

    // Set after the players have started, so they must follow a change made while they run.
    // UpdateSettings passes it on to the app-wide controller, which read the switches at its
    // start.
    SetSwitches(c.sound, c.music);
    app->UpdateSettings();
    tagged->TriggerAudio("OnClick");
    eventSound->PlayAudio();
    clickAudio->button->OnClick().Invoke();
    menuMusic->PlayAudio();
    app->PlayClickSound();
    app->PlayDropSound();
    app->ToggleBackgroundMusic();
    // PlayClickSound and PlayMenuSound share this source. The click's result is kept and the
    // source stopped first, so that the last check sees only what PlayMenuSound started.
    const bool menuSoundBefore = app->uiClick->IsPlaying();
    app->uiClick->Stop();
    app->PlayMenuSound();

    EXPECT_EQ(tagged->IsPlaying(), c.sound) << "AudioController.TriggerAudio";
    EXPECT_EQ(eventSound->GetAudioSource()->IsPlaying(), c.sound) << "AudioBase.PlayAudio";
    EXPECT_EQ(clickAudio->audioSource->IsPlaying(), c.sound) << "ButtonClickAudio";
    EXPECT_EQ(menuMusic->audioSource->IsPlaying(), c.music) << "BackgroundMusicManager.PlayAudio";
    EXPECT_EQ(menuSoundBefore, c.sound) << "MerrowinAudioController.PlayClickSound";
    EXPECT_EQ(app->commonAudios->IsPlaying(), c.sound) << "MerrowinAudioController.PlayDropSound";
    EXPECT_EQ(app->backgroundMusic->IsPlaying(), c.music) << "MerrowinAudioController.ToggleBackgroundMusic";
    EXPECT_TRUE(app->uiClick->IsPlaying()) << "PlayMenuSound ignores the sound switch";
}

INSTANTIATE_TEST_SUITE_P(States, AudioSwitchTableTest,
                         ::testing::Values(SwitchCase{"BothOn", true, true}, SwitchCase{"SoundOnly", true, false},
                                           SwitchCase{"MusicOnly", false, true}, SwitchCase{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioControllerTest, ASwitchTheRecordDoesNotHoldCountsAsOn) {
    // With no switch stored, both layers must read as on. Writing Music afterwards still leaves
    // Sound without an entry of its own, so turning one off must not change the other.
    LocalDataManager::Instance()->SaveData().AudioLayerToggle = {};
    EXPECT_TRUE(AudioController::IsLayerOn(Layer::Sound));
    EXPECT_TRUE(AudioController::IsLayerOn(Layer::Music));
    SetSwitch(Layer::Music, false);
    EXPECT_FALSE(AudioController::IsLayerOn(Layer::Music));
    EXPECT_TRUE(AudioController::IsLayerOn(Layer::Sound));
}

}  // namespace
