/*
 * Checks the game's sound controller: which source each call uses, when the switches silence it,
 * and how tunes are swapped. Each test makes a controller, calls it and reads the state of its
 * public sources, mostly without letting a frame pass in between. Feedback calls are counted in
 * static members, and praise and try-again clips sound on alternate calls. The switches are read
 * at creation and then cached until UpdateSettings.
 */
#include "ui/audio/MerrowinAudioController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTest.h"
#include "LogCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace {

class MerrowinAudioControllerTest : public uitest::AudioTest {
public:
    // A fixed seed makes the random choice among the praise and try-again clips the same on every
    // run.
    MerrowinAudioControllerTest() { engine::Random::InitState(7); }
    // A switch set before this call is picked up without UpdateSettings; one changed afterwards is
    // not. The step lets the controller start before it is used.
    MerrowinAudioController* Make() {
        auto* controller = MerrowinAudioController::Create(nullptr);
        Step();
        return controller;
    }
    // Names of the praise clips the list holds (positions 18 to 20) and of the try-again clips (22, 23).
    static bool IsAt(const std::shared_ptr<const engine::AudioClip>& clip, std::vector<int> positions) {
        // Clips are compared by pointer, which works because Generated() gives the same clip
        // objects each time it is called.
        for (int position : positions) {
            if (clip == AudioClipData::Generated()->ClipAt(position)) return true;
        }
        return false;
    }
};

// Praise sounds on calls 1 and 3, try-again on calls 2 and 4. No frame passes between calls, so a
// false on the second praise call means that it stopped the clip the first one had started.
TEST_F(MerrowinAudioControllerTest, PraiseIsHeardOnOddCallsAndTryAgainOnEvenOnes) {
    auto* sounds = Make();
    std::vector<bool> praise, tryAgain;
    for (int call = 0; call < 4; ++call) {
        sounds->PlayRightAnswer();
        praise.push_back(sounds->rightOrWrong->IsPlaying());
        // The clip is chosen on silent calls as well, so this holds on all four.
        EXPECT_TRUE(IsAt(sounds->rightOrWrong->Clip(), {18, 19, 20}));
    }
    for (int call = 0; call < 4; ++call) {
        sounds->PlayWrongAnswer();
        tryAgain.push_back(sounds->rightOrWrong->IsPlaying());
        EXPECT_TRUE(IsAt(sounds->rightOrWrong->Clip(), {22, 23}));
    }
    EXPECT_EQ(praise, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(tryAgain, (std::vector<bool>{false, true, false, true}));
    // Silent calls count too: two of each four were heard, but both counters stand at 4.
    EXPECT_EQ(MerrowinAudioController::RightFeedBackCount, 4);
    EXPECT_EQ(MerrowinAudioController::WrongFeedBackCount, 4);
}

TEST_F(MerrowinAudioControllerTest, FeedbackWithSoundOffSilencesNarrationAndIsNotCounted) {
    auto* sounds = Make();
    sounds->PlayGameNarrationAudio(Clip("Story", 3.0));
    // The source is started by hand with a 3 s clip so that the muted call has something to stop.
    // Narration has its own source and must fall silent as well.
    sounds->rightOrWrong->SetClip(Clip("Earlier", 3.0));
    sounds->rightOrWrong->Play();
    SetSwitch(Layer::Sound, false);
    sounds->UpdateSettings();
    sounds->PlayRightAnswer();
    EXPECT_FALSE(sounds->GameNarration->IsPlaying());
    EXPECT_FALSE(sounds->rightOrWrong->IsPlaying());
    EXPECT_EQ(MerrowinAudioController::RightFeedBackCount, 0);
    // Counting goes on over the whole run: the first heard call after sound returns is the first counted.
    SetSwitch(Layer::Sound, true);
    sounds->UpdateSettings();
    // The muted call left the count at 0, so this is call 1, an odd one, and is heard. Had the
    // muted call been counted, this would be call 2 and silent.
    sounds->PlayRightAnswer();
    EXPECT_TRUE(sounds->rightOrWrong->IsPlaying());
}

TEST_F(MerrowinAudioControllerTest, SwitchesAreCachedUntilUpdateSettings) {
    auto* sounds = Make();
    SetSwitch(Layer::Sound, false);
    sounds->PlayDropSound();
    EXPECT_TRUE(sounds->commonAudios->IsPlaying()) << "the cache still says on";
    // Without this stop, the sound begun under the old cached setting would still be playing at
    // the last check.
    sounds->commonAudios->Stop();
    sounds->UpdateSettings();
    EXPECT_FALSE(sounds->IsSound);
    sounds->PlayDropSound();
    EXPECT_FALSE(sounds->commonAudios->IsPlaying());
}

TEST_F(MerrowinAudioControllerTest, WithSoundOffOnlyTheMenuSoundPlays) {
    SetSwitch(Layer::Sound, false);
    auto* sounds = Make();
    using Op = void (MerrowinAudioController::*)();
    // Listed as member pointers so that one loop can call them all. A new sound that obeys the
    // switch belongs here too.
    const Op silent[] = {&MerrowinAudioController::PlayDropSound,
                         &MerrowinAudioController::PlayCheerUp,
                         &MerrowinAudioController::PlayStarEffect,
                         &MerrowinAudioController::PlaySubMenuPopup,
                         &MerrowinAudioController::PlayClapSound,
                         &MerrowinAudioController::PlayAutoScrollSound,
                         &MerrowinAudioController::PlayDragSound,
                         &MerrowinAudioController::PlayVehicleMoving,
                         &MerrowinAudioController::PlayBirthdaySound,
                         &MerrowinAudioController::PlayBallonTapSound,
                         &MerrowinAudioController::PlaySparkle,
                         &MerrowinAudioController::PlayTimerComplete,
                         &MerrowinAudioController::PlayTimerProgress,
                         &MerrowinAudioController::PouringSound,
                         &MerrowinAudioController::PlayHopscapeAudioClip,
                         &MerrowinAudioController::PlayWeDidIt,
                         &MerrowinAudioController::PlayCharecterExpression,
                         &MerrowinAudioController::PlayCarHonk,
                         &MerrowinAudioController::PlayBikeHonk,
                         &MerrowinAudioController::PlayClickSound,
                         &MerrowinAudioController::PlayRewardSound};
    for (Op op : silent) (sounds->*op)();
    // The sources are checked once after all the calls, so a failure names the source but not the
    // call that started it.
    for (const auto& source : {sounds->uiClick, sounds->commonAudios, sounds->rewardSound}) {
        EXPECT_FALSE(source->IsPlaying()) << source->Name();
    }
    // The menu sound uses the same source as the click sound that just stayed silent, so the
    // difference lies in the method and not in the source.
    sounds->PlayMenuSound();
    EXPECT_TRUE(sounds->uiClick->IsPlaying());
}

TEST_F(MerrowinAudioControllerTest, TheBirthdayTuneLoopsUntilStopCommonAudio) {
    auto* sounds = Make();
    sounds->PlayBirthdaySound();
    // The length is read now because StopCommonAudio takes the clip off the source.
    const double length = sounds->commonAudios->Clip()->Length();
    // Runs for three lengths of the tune at 60 frames a second; a 2 s tune would take 360 frames.
    // A clip that did not loop would have ended after the first.
    Step(static_cast<long long>(length * 60 * 3));
    EXPECT_TRUE(sounds->commonAudios->IsPlaying());
    sounds->StopCommonAudio();
    EXPECT_FALSE(sounds->commonAudios->IsPlaying());
    EXPECT_EQ(sounds->commonAudios->Clip(), nullptr);
    // The common source also plays the short sounds, so a loop flag left on would make the next of
    // them repeat.
    EXPECT_FALSE(sounds->commonAudios->Loop());
}

TEST_F(MerrowinAudioControllerTest, ATuneOfTheSameNameKeepsPlayingAndANewOneRestarts) {
    auto* sounds = Make();
    auto tune = Clip("GameTune", 10.0);
    sounds->ChangeAudioClips(tune, nullptr);
    ASSERT_TRUE(sounds->backgroundMusic->IsPlaying());
    // One second of play puts the position well above zero, so a restart would show in the
    // comparison below.
    Step(60);
    const double playedFor = sounds->backgroundMusic->Time();
    // A different clip object with another pitch but the same name: names are compared, not
    // pointers. No frame passes, so the position can be compared exactly.
    sounds->ChangeAudioClips(Clip("GameTune", 10.0, 660), nullptr);
    EXPECT_EQ(sounds->backgroundMusic->Clip(), tune) << "same name: the clip stays";
    EXPECT_DOUBLE_EQ(sounds->backgroundMusic->Time(), playedFor) << "and is not restarted";
    auto tap = Clip("GameTap", 0.1);
    sounds->ChangeAudioClips(Clip("OtherTune", 10.0), tap);
    EXPECT_EQ(sounds->backgroundMusic->Clip()->Name(), "OtherTune");
    // A restarted tune is at most about one frame in, and one frame at 60 a second is 0.0167 s.
    EXPECT_LT(sounds->backgroundMusic->Time(), 0.02);
    EXPECT_EQ(sounds->uiClick->Clip(), tap);
}

// The tune is still put on the source while music is off; only the start is held back.
TEST_F(MerrowinAudioControllerTest, WithMusicOffANewTuneIsSetButNotPlayed) {
    SetSwitch(Layer::Music, false);
    auto* sounds = Make();
    sounds->ChangeAudioClips(Clip("GameTune", 10.0), nullptr);
    EXPECT_EQ(sounds->backgroundMusic->Clip()->Name(), "GameTune");
    EXPECT_FALSE(sounds->backgroundMusic->IsPlaying());
}

TEST_F(MerrowinAudioControllerTest, MusicPerActivityComesFromItsFirstRecordAndNoRecordChangesNothing) {
    auto* sounds = Make();
    auto data = std::make_shared<UIMusicClip>();
    auto bake = Clip("BakeryTune", 10.0);
    auto bakeTap = Clip("BakeryTap", 0.1);
    // Two records for the same activity: the first must win for both the tune and the tap. JUICER
    // has no record, so asking for it leaves the current tune alone.
    data->clips.clipList = {{SubActivities::KIDS_BAKERY, bake, bakeTap},
                            {SubActivities::KIDS_BAKERY, Clip("Second", 10.0), Clip("SecondTap", 0.1)}};
    sounds->uiMusicClipData = data;
    auto before = sounds->backgroundMusic->Clip();
    sounds->ChangeAudioClipsFor(SubActivities::JUICER);
    EXPECT_EQ(sounds->backgroundMusic->Clip(), before);
    sounds->ChangeAudioClipsFor(SubActivities::KIDS_BAKERY);
    EXPECT_EQ(sounds->backgroundMusic->Clip(), bake);
    EXPECT_EQ(sounds->uiClick->Clip(), bakeTap);
}

TEST_F(MerrowinAudioControllerTest, NarrationStopsPraiseAndWithoutAClipOnlySilences) {
    auto* sounds = Make();
    sounds->PlayRightAnswer();
    ASSERT_TRUE(sounds->rightOrWrong->IsPlaying());
    sounds->PlayGameNarrationAudio(Clip("Story", 2.0));
    EXPECT_FALSE(sounds->rightOrWrong->IsPlaying());
    EXPECT_TRUE(sounds->GameNarration->IsPlaying());
    // A null clip is a valid request: it ends the running narration and starts nothing.
    sounds->PlayGameNarrationAudio(nullptr);
    EXPECT_FALSE(sounds->GameNarration->IsPlaying());
}

TEST_F(MerrowinAudioControllerTest, AShortClipListPlaysNothingAndSaysWhichPosition) {
    auto* sounds = Make();
    auto shortList = std::make_shared<AudioClipData>();
    // Five entries cover positions 0 to 4, while the car horn is at 31. The call must log the
    // position and play nothing rather than read past the end.
    shortList->MyAudioData.resize(5);
    sounds->audioData = shortList;
    testsupport::LogCapture log;
    sounds->PlayCarHonk();
    EXPECT_FALSE(sounds->commonAudios->IsPlaying());
    EXPECT_TRUE(log.Contains("no clip at position 31"));
}

// Positions 0 to 32 must each hold a clip with some length, as the controller plays by position.
// One past them, and a negative position, give null instead of an out-of-range read.
TEST(MerrowinAudioClipDataTest, TheGeneratedListHasAClipAtEveryPlayedPosition) {
    engine::World world;
    auto data = AudioClipData::Generated();
    ASSERT_GE(data->MyAudioData.size(), 33u);
    for (int position = 0; position < 33; ++position) {
        ASSERT_NE(data->ClipAt(position), nullptr) << position;
        EXPECT_GT(data->ClipAt(position)->Length(), 0) << position;
    }
    EXPECT_EQ(data->ClipAt(33), nullptr);
    EXPECT_EQ(data->ClipAt(-1), nullptr);
}

}  // namespace
