#include "activity_framework/finish_screen/Talker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/state/LocalDataManager.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

class TalkerTest : public testsupport::FoundationTest {
public:
    TalkerTest() {
        world.Service<engine::AudioSystem>().SetDeviceOutput(false);
        engine::Random::InitState(3);
        savedRight_ = MerrowinAudioController::RightFeedBackCount;
        savedWrong_ = MerrowinAudioController::WrongFeedBackCount;
        // Whether a call speaks depends on odd and even, so a leftover count of 1 would swap the
        // speaking and the silent calls.
        MerrowinAudioController::RightFeedBackCount = 0;
        MerrowinAudioController::WrongFeedBackCount = 0;
    }
    ~TalkerTest() override {
        MerrowinAudioController::RightFeedBackCount = savedRight_;
        MerrowinAudioController::WrongFeedBackCount = savedWrong_;
        world.Shutdown();  // the singletons' statics start afresh for the next test in this process
    }
    static void SetSound(bool on) {
        LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, on);
    }
    static std::shared_ptr<const engine::AudioClip> Tone(const char* name, double seconds) {
        return engine::AudioClip::Tone(name, 440, seconds);
    }
    // A talker placed in a scene with its own clips.
    Talker* Placed() {
        engine::GameObject* object = engine::GameObject::Create("Talker");
        // Stays inactive until its data is set, so the talker first becomes active with its clips
        // in place.
        object->SetActive(false);
        auto* talker = object->AddComponent<Talker>();
        auto data = std::make_shared<TalkerData>();
        // With a single clip in the list the random pick is certain, and a spoken praise returns
        // exactly 0.75.
        data->correctAudioClips = {Tone("Yay", 0.75)};
        data->inCorrectAudioClips = {Tone("Oh", 0.5)};
        talker->data = data;
        object->SetActive(true);
        Talker::SetInstance(talker);
        return talker;
    }

private:
    int savedRight_ = 0;
    int savedWrong_ = 0;
};

TEST_F(TalkerTest, PraiseSpeaksOnEverySecondCallAndTryAgainOnTheOthers) {
    Talker* talker = Placed();
    std::vector<double> praise;
    for (int call = 0; call < 6; ++call) {
        // The return value is the length of the clip, or 0 for a silent call. The count goes up
        // first, so praise speaks at 2, 4 and 6.
        praise.push_back(talker->PlayRandomCorrectSound());
        // Stopped between calls so that a clip from one call is not taken for the result of the
        // next.
        talker->StopAudio();
    }
    EXPECT_EQ(praise, (std::vector<double>{0, 0.75, 0, 0.75, 0, 0.75}));

    std::vector<bool> tryAgain;
    for (int call = 0; call < 6; ++call) {
        talker->PlayRandomInCorrectSound();
        tryAgain.push_back(talker->audioSrc->IsPlaying());
        talker->StopAudio();
    }
    // The opposite rhythm to praise: try-again speaks when the count becomes 1, 3 and 5.
    EXPECT_EQ(tryAgain, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(MerrowinAudioController::RightFeedBackCount, 6);
    EXPECT_EQ(MerrowinAudioController::WrongFeedBackCount, 6);
}

TEST_F(TalkerTest, TheCountersAreSharedWithTheAppWideAnswerSounds) {
    Talker* talker = Placed();
    // One right-answer sound counted elsewhere makes the talker's first call the second of the run.
    MerrowinAudioController::RightFeedBackCount = 1;
    EXPECT_GT(talker->PlayRandomCorrectSound(), 0.0);
    // Starting from 1, this call brings the count to 2, an even number on which try-again is
    // silent, yet it is still counted.
    MerrowinAudioController::WrongFeedBackCount = 1;
    talker->PlayRandomInCorrectSound();
    EXPECT_EQ(MerrowinAudioController::WrongFeedBackCount, 2);
}

TEST_F(TalkerTest, WithSoundOffNothingSpeaksButTheCallsStillCount) {
    Talker* talker = Placed();
    SetSound(false);
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(talker->PlayRandomCorrectSound(), 0.0);
        talker->PlayRandomInCorrectSound();
        EXPECT_FALSE(talker->audioSrc->IsPlaying());
    }
    // Muted calls move the count on, so the rhythm after sound returns depends on the number of
    // answers, not on how many were heard.
    EXPECT_EQ(MerrowinAudioController::RightFeedBackCount, 4);
}

TEST_F(TalkerTest, LettersIgnoreCaseAndOtherCharactersHaveNone) {
    Talker* talker = Talker::Instance();
    ASSERT_NE(talker, nullptr);
    EXPECT_NE(talker->GetAlphabetAudioClip('b'), nullptr);
    EXPECT_EQ(talker->GetAlphabetAudioClip('b'), talker->GetAlphabetAudioClip('B'));
    // Letters map to their place in the alphabet, counted from 0: 'z' is 25.
    EXPECT_EQ(talker->GetAlphabetAudioClip('z'), talker->alphabets[25]);
    EXPECT_NE(talker->GetAlphabetAudioClip('A'), talker->GetAlphabetAudioClip('Z'));
    // '@' and '[' stand just outside 'A' to 'Z', and '`' and '{' just outside 'a' to 'z', so a
    // range check that is off by one fails here.
    for (char other : {'1', '[', '@', '`', '{', ' '}) EXPECT_EQ(talker->GetAlphabetAudioClip(other), nullptr) << other;
}

TEST_F(TalkerTest, ATalkerMadeOnFirstUseHasStandInsAndIsKept) {
    Talker* talker = Talker::Instance();
    ASSERT_NE(talker->data, nullptr);
    EXPECT_FALSE(talker->data->CorrectAudioClips().empty());
    EXPECT_FALSE(talker->data->InCorrectAudioClips().empty());
    for (const auto& clip : talker->alphabets) EXPECT_NE(clip, nullptr);
    // The count starts at 0, so this first call is a silent one; it is made so that the next can
    // speak.
    talker->PlayRandomCorrectSound();
    EXPECT_GT(talker->PlayRandomCorrectSound(), 0.0);
    EXPECT_EQ(Talker::Instance(), talker);
}

}  // namespace
