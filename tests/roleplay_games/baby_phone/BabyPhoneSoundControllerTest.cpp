/*
 * Drives the sound pages of the phone in the whole scene on the simulated clock: the automatic
 * tap, the repeats of a chosen sound, the endless ambient loop and the locks of the tutorial. A
 * test picks a section, gets the page's controller by its object name and compares the title, the
 * play count or the audio source before and after a stretch of time. Pages are left through the
 * home button, and the same controller is used again when a page reopens.
 */
#include "roleplay_games/baby_phone/BabyPhoneSoundController.h"

#include <gtest/gtest.h>

#include "BabyPhoneSceneTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"

namespace {

using T = BabyPhoneTable;

// Sections not listed fall through to the colours page, so a new sound section needs its own case
// here.
const char* PageOf(int section) {
    switch (section) {
        case T::kAnimalSounds:
            return "AnimalsPage";
        case T::kAmbientSounds:
            return "AmbientPage";
        case T::kFruits:
            return "FruitsPage";
        case T::kVegetables:
            return "VegetablesPage";
        default:
            return "ColoursPage";
    }
}

class BabyPhoneSoundControllerTest : public testsupport::BabyPhoneSceneTest {
public:
    BabyPhoneSoundController* OpenPage(int section) {
        Pick(section);
        return Component<BabyPhoneSoundController>(PageOf(section));
    }
    // An icon other than the one the page will tap by itself.
    engine::Button* OtherIcon(BabyPhoneSoundController& page) {
        // Takes the icon after the page's own choice and wraps at the end: with 6 icons and
        // RandomValue 5, (5 + 1) % 6 gives icon 0. The page needs at least two icons for this to
        // be a different one.
        const int i = (page.RandomValue + 1) % static_cast<int>(page._soundUIHeadList.size());
        return page._soundUIHeadList[static_cast<std::size_t>(i)]->GetComponent<engine::Button>();
    }
};

TEST_F(BabyPhoneSoundControllerTest, EachPageTapsAnIconByItselfAfterItsOwnDelay) {
    Open();
    for (int section : {T::kAnimalSounds, T::kAmbientSounds, T::kFruits, T::kVegetables, T::kColours}) {
        BabyPhoneSoundController* page = OpenPage(section);
        ASSERT_NE(page, nullptr) << section;
        const double delay = T::AutoTapDelay(section);
        // IsRandomClick stays true while the automatic tap is pending. Looking 0.1 s before and
        // 0.1 s after the delay pins the tap to that moment.
        Seconds(delay - 0.1);
        EXPECT_TRUE(page->IsRandomClick) << PageOf(section) << ": too early";
        Seconds(0.2);
        EXPECT_FALSE(page->IsRandomClick) << PageOf(section);
        // RandomValue indexes the sound data as well as the icons, so the title must show the Id
        // of the icon the page chose.
        EXPECT_EQ(page->titleText->GetText(), page->soundData[page->RandomValue].Id);
        TapNamed("HomeButton");
        // Reopened, the page taps by itself again.
        Pick(section);
        EXPECT_TRUE(page->IsRandomClick) << PageOf(section);
        Seconds(delay + 0.1);
        EXPECT_FALSE(page->IsRandomClick) << PageOf(section) << " reopened";
        TapNamed("HomeButton");
    }
}

TEST_F(BabyPhoneSoundControllerTest, AChildsTapDuringTheDelayCancelsTheAutomaticOne) {
    Open();
    BabyPhoneSoundController* page = OpenPage(T::kFruits);
    Step(2);
    // A different icon is essential: had the child tapped the page's own choice, the title would
    // be the same whether or not the automatic tap was cancelled.
    engine::Button* icon = OtherIcon(*page);
    Tap(*icon->GetGameObject());
    Step();
    const std::string chosen = icon->GetGameObject()->Name();
    EXPECT_EQ(page->titleText->GetText(), chosen);
    Seconds(T::AutoTapDelay(T::kFruits) + 0.5);
    EXPECT_EQ(page->titleText->GetText(), chosen) << "the automatic tap was cancelled";
}

// The sound plays loopCount times, each a second after the last one ended; the animal page waits 1.5 s
// for the name first.
TEST_F(BabyPhoneSoundControllerTest, AChosenSoundRepeatsLoopCountTimesASecondApart) {
    Open();
    const struct {
        int section;
        int loops;
        // Seconds from the tap to the first play.
        double firstAt;
    } cases[] = {
        {T::kFruits, 2, 0}, {T::kColours, 0, 0}, {T::kAnimalSounds, 2, T::kAnimalVoiceWait}, {T::kVegetables, 3, 0}};
    for (const auto& c : cases) {
        BabyPhoneSoundController* page = OpenPage(c.section);
        // Set before the icon is chosen, so the chosen sound runs with this count. The colours
        // case uses 0 and expects no play at all.
        page->loopCount = c.loops;
        Step(2);
        engine::Button* icon = OtherIcon(*page);
        // Plays are counted from here, so earlier ones do not matter.
        const int before = page->SoundPlays();
        icon->OnClick().Invoke();
        // No step has run since the click, so the click itself must have put the clip on the
        // source.
        const auto& clip = page->_selectedAnimalAudioSource->Clip();
        ASSERT_TRUE(clip) << PageOf(c.section);
        const double length = clip->Length();
        if (c.firstAt > 0) {
            Seconds(c.firstAt - 0.1);
            EXPECT_EQ(page->SoundPlays(), before) << PageOf(c.section) << ": the name comes first";
        }
        Step(1);
        for (int n = 1; n <= c.loops; ++n) {
            // On the animal page 1.4 s have already passed, so the first check falls at about 3 s,
            // after the play at 1.5 s and before the next at 2.5 s plus the clip's length. Later
            // rounds move on by one full period, the clip and its pause.
            Seconds(n == 1 ? c.firstAt + 0.1 : length + T::kBetweenRepeats);
            EXPECT_EQ(page->SoundPlays(), before + n) << PageOf(c.section) << " play " << n;
        }
        // Waits longer than another period, so one repeat too many would be counted.
        Seconds(length + T::kBetweenRepeats + 1);
        EXPECT_EQ(page->SoundPlays(), before + c.loops) << PageOf(c.section) << ": no more";
        TapNamed("HomeButton");
    }
}

TEST_F(BabyPhoneSoundControllerTest, AnAmbientSoundLoopsUntilThePageCloses) {
    Open();
    BabyPhoneSoundController* page = OpenPage(T::kAmbientSounds);
    // The page's automatic tap starts the sound; the test taps no icon.
    Seconds(T::AutoTapDelay(T::kAmbientSounds) + 0.2);
    engine::AudioSource* source = page->_selectedAnimalAudioSource.Get();
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->IsPlaying());
    // After two clip lengths a sound played once would have ended.
    Seconds(source->Clip()->Length() * 2);
    EXPECT_TRUE(source->IsPlaying()) << "still looping";
    TapNamed("HomeButton");
    EXPECT_FALSE(source->IsPlaying());
}

// With the tutorial on, a page's icons wait for its automatic tap, which itself does not count: the
// child's own tap does, and frees the home button.
TEST_F(BabyPhoneSoundControllerTest, WithTheTutorialOnlyTheChildsOwnTapFreesTheHomeButton) {
    Open(true);
    BabyPhoneSoundController* page = OpenPage(T::kFruits);
    Step(2);
    auto* home = Component<engine::Button>("HomeButton");
    EXPECT_FALSE(home->Interactable());
    EXPECT_FALSE(OtherIcon(*page)->Interactable()) << "icons wait for the automatic tap";
    Seconds(T::AutoTapDelay(T::kFruits) + 0.2);
    EXPECT_TRUE(OtherIcon(*page)->Interactable());
    // The automatic tap has unlocked the icons by now, but must not pass for the child's tap, so
    // the home button stays locked as well.
    EXPECT_FALSE(BabyPhoneTutorialController::NewInstance->IsHomeButtonTutorialClicked);
    Step(2);
    EXPECT_FALSE(home->Interactable());
    Tap(*OtherIcon(*page)->GetGameObject());
    Step(2);
    EXPECT_TRUE(BabyPhoneTutorialController::NewInstance->IsHomeButtonTutorialClicked);
    EXPECT_TRUE(home->Interactable());
    TapNamed("HomeButton");
    // Going home by the freed button ends the tutorial.
    EXPECT_FALSE(TutorialController::Instance()->IsTutorialOn());
}

}  // namespace
