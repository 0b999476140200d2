// The rainbow played with the finger on the simulated clock: the intro's pace, colour and music modes,
// slides over the bands, the clouds and the bounces that keep an object busy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/InstrumentSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "learning_games/rainbow/RainbowTable.h"
#include "learning_games/rainbow/RainbowManager.h"
#include "learning_games/rainbow/RainbowScene.h"
#include "learning_games/rainbow/RainbowSounds.h"
#include "learning_games/rainbow/vibgyor.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using engine::Vector2;

// Clouds 0.5 s each, a 0.5 s pause, bands 0.2 s each.
constexpr double kIntroSeconds = 4 * RainbowTable::kCloudWaitSeconds + RainbowTable::kBeforeBandsSeconds +
                                 RainbowTable::kBandCount * RainbowTable::kBandWaitSeconds;

// Loads the rainbow scene in the constructor, so the intro is already running when a test body
// begins. Most tests call AfterIntro first, because touches are ignored until the last band's wait
// is over. Input is given in screen pixels computed from world positions. Results are read from
// the manager, from each object's busy flag and from the number of children under "Bursts". An
// object stays busy for the length of its bounce, so tests wait that long before they touch it
// again.
class RainbowTest : public testsupport::FoundationTest {
protected:
    RainbowTest() {
        world.Service<engine::EventSystem>();
        engine::SceneRegistry::Register(RainbowScene::kName, &RainbowScene::Build);
        world.Service<engine::SceneManager>().LoadScene(RainbowScene::kName);
        Step(2);
        manager = engine::GameObject::FindObjectOfType<RainbowManager>();
    }

    // World to screen for 1280 x 720: the origin is at pixel (640, 360) and one unit is 100
    // pixels, so (0, 0.05) becomes (640, 365).
    static Vector2 Screen(float x, float y) { return {640 + x * 100, 360 + y * 100}; }
    // The middle of band `band` straight above the rainbow's centre.
    static Vector2 BandTop(int band) {
        // Bands are numbered from the inside out. Band 6 has the full outer radius, and band 0
        // lies six band widths further in.
        const float outer =
            RainbowTable::kOuterRadius - (RainbowTable::kBandCount - 1 - band) * RainbowTable::kBandWidth;
        return Screen(0, RainbowTable::kCentre.y + outer - RainbowTable::kBandWidth / 2);
    }
    engine::GameObject& Band(int band) const { return *manager->RainbowElements[band]; }
    vibgyor& Touch(engine::GameObject& object) const { return *object.GetComponent<vibgyor>(); }
    // Returns -1 when the holder is missing, so a check for 0 bursts also proves that the holder
    // exists.
    int Bursts() const {
        engine::GameObject* bursts = engine::GameObject::Find("Bursts");
        return bursts ? static_cast<int>(bursts->GetTransform()->Children().size()) : -1;
    }
    bool NotePlaying(int band) const { return Band(band).GetComponent<engine::AudioSource>()->IsPlaying(); }
    // A held finger from just inside the rainbow straight up across all seven bands, `moves` moves.
    void SlideUp(int moves) {
        // Visits moves + 1 points, from y 0.05 to y 3.15. With 14 moves the finger advances about
        // 0.22 units at a time.
        for (int i = 0; i <= moves; ++i) MoveTo(Screen(0, 0.05f + 3.1f * i / moves));
    }
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    void AfterIntro() {
        Seconds(kIntroSeconds + 0.6);
        ASSERT_TRUE(manager->isTouchEnabled);
    }

    RainbowManager* manager = nullptr;
};

// The strength of one frequency in the clip's left channel over its first `seconds` (Goertzel).
double Power(const engine::AudioClip& clip, double frequency, double seconds) {
    const auto samples = clip.Samples();
    // Limits the count to the clip's own length, so a clip shorter than `seconds` is not read past
    // its end.
    const long long frames = std::min(clip.Frames(), static_cast<long long>(seconds * clip.SampleRate()));
    const double k = 2 * std::cos(2 * std::numbers::pi * frequency / clip.SampleRate());
    double s1 = 0, s2 = 0;
    for (long long i = 0; i < frames; ++i) {
        // Samples of the channels are interleaved, so stepping by kChannels stays on the first
        // one.
        const double s0 = samples[static_cast<std::size_t>(i * engine::AudioClip::kChannels)] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude follows from the last two states alone. It is not divided by the
    // number of frames, so results compare only between runs over the same stretch of the same
    // clip.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

TEST_F(RainbowTest, EachBandsNoteSoundsAtItsKeysPitch) {
    for (int band = 0; band < RainbowTable::kBandCount; ++band) {
        SCOPED_TRACE(RainbowTable::kBands[band].name);
        const auto clip = RainbowSounds::Note(band);
        ASSERT_NE(clip, nullptr);
        int loudest = 0;
        // Starts below any real power, so the first key tried always becomes the first candidate.
        double best = -1;
        // Tries every key from 48 to 96. A note an octave off would still fit the scale, but it
        // would show up here as a different loudest key.
        for (int key = 48; key <= 96; ++key) {
            const double power = Power(*clip, engine::InstrumentSynth::KeyFrequency(key), 0.2);
            if (power > best) best = power, loudest = key;
        }
        EXPECT_EQ(loudest, RainbowTable::kBands[band].key);
    }
}

TEST_F(RainbowTest, CloudsThenBandsAppearOneByOneAndTouchesWaitForTheLastBand) {
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->CloudElements[0]->ActiveSelf());
    EXPECT_FALSE(manager->CloudElements[1]->ActiveSelf());
    // The first cloud is already visible, so it is the touch lock, and not a hidden object, that
    // must stop this tap.
    Tap(*manager->CloudElements[0]);
    EXPECT_FALSE(Touch(*manager->CloudElements[0]).isRainbowClicked) << "touches wait for the intro";
    EXPECT_EQ(Bursts(), 0);

    // Four waits of 0.5 s and the 0.5 s pause, less 0.1 s, lead to about 2.4 s; the first band is
    // due at 2.5 s.
    Seconds(4 * RainbowTable::kCloudWaitSeconds + RainbowTable::kBeforeBandsSeconds - 0.1);
    EXPECT_TRUE(manager->CloudElements[3]->ActiveSelf());
    EXPECT_FALSE(Band(0).ActiveSelf()) << "a pause after the last cloud";
    // At about 2.55 s band 0 has appeared, and band 1 is not due until 2.7 s.
    Seconds(0.15);
    EXPECT_TRUE(Band(0).ActiveSelf());
    EXPECT_FALSE(Band(1).ActiveSelf());
    EXPECT_TRUE(NotePlaying(0)) << "each band sounds as it appears";
    // Leads to about 3.8 s: the last band appeared at 3.7 s, but its own 0.2 s wait runs until 3.9
    // s and touches stay off until then.
    Seconds(RainbowTable::kBandCount * RainbowTable::kBandWaitSeconds - 0.15);
    EXPECT_TRUE(Band(RainbowTable::kBandCount - 1).ActiveSelf());
    EXPECT_FALSE(manager->isTouchEnabled) << "until the last band's wait is over";
    Seconds(0.1);
    EXPECT_TRUE(manager->isTouchEnabled);
    EXPECT_TRUE(manager->tutHand->ActiveSelf());
}

TEST_F(RainbowTest, InColourModeATapSaysTheBandsColourAndTheBandIsBusyForItsBounce) {
    AfterIntro();
    ASSERT_FALSE(manager->isplayingmusic);
    EXPECT_FLOAT_EQ(manager->colorbtn->LocalScale().x, RainbowTable::kChosenModeScale);
    // The innermost, the middle and the outermost band.
    for (int band : {0, 3, 6}) {
        SCOPED_TRACE(RainbowTable::kBands[band].name);
        Tap(BandTop(band));
        auto* voice = manager->RainbowAudioSource.Get();
        EXPECT_EQ(voice->Clip(), manager->audioColor[band]);
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_TRUE(Touch(Band(band)).isRainbowClicked);
        const int bursts = Bursts();
        EXPECT_GE(bursts, 1);
        Tap(BandTop(band));
        EXPECT_EQ(Bursts(), bursts) << "a busy band ignores a second tap";
        // The busy flag must fall by itself once the bounce has run out, without another touch.
        Seconds(RainbowTable::kPunchSeconds + 0.05);
        EXPECT_FALSE(Touch(Band(band)).isRainbowClicked);
    }
}

TEST_F(RainbowTest, InMusicModeASlidePlaysEachBandOnceAsTheFingerEntersIt) {
    AfterIntro();
    Tap(*engine::GameObject::Find("MusicButton"));
    ASSERT_TRUE(manager->isplayingmusic);
    EXPECT_FLOAT_EQ(manager->pianobtn->LocalScale().x, RainbowTable::kChosenModeScale);
    EXPECT_FLOAT_EQ(manager->colorbtn->LocalScale().x, 1.0f);
    // An older burst that vanished during the slide would make the difference below too small, so
    // the button's effects get time to end before the count.
    Seconds(2);
    const int before = Bursts();

    // The press lands below the innermost band, so each band is reached by moving into it and not
    // by the press itself.
    Press(Screen(0, 0.05f));
    SlideUp(14);
    for (int band = 0; band < RainbowTable::kBandCount; ++band) EXPECT_TRUE(NotePlaying(band)) << band;
    EXPECT_EQ(Bursts() - before, RainbowTable::kBandCount);
    // Back down at once: every band is still bouncing, so no note starts again and each one plays on.
    double played[RainbowTable::kBandCount];
    for (int band = 0; band < RainbowTable::kBandCount; ++band)
        played[band] = Band(band).GetComponent<engine::AudioSource>()->Time();
    const long long from = Frame();
    for (int i = 14; i >= 0; --i) MoveTo(Screen(0, 0.05f + 3.1f * i / 14));
    Release(Screen(0, 0.05f));
    // Time is taken from the frame counter, so the check does not depend on how many frames a move
    // or a release uses. A note that restarted or stopped would have advanced by less than this.
    const double elapsed = (Frame() - from) / kFramesPerSecond;
    for (int band = 0; band < RainbowTable::kBandCount; ++band)
        EXPECT_NEAR(Band(band).GetComponent<engine::AudioSource>()->Time() - played[band], elapsed, 0.02) << band;
}

TEST_F(RainbowTest, InColourModeASlideTriggersNothingAndSlidesNeverTriggerClouds) {
    AfterIntro();
    Press(Screen(0, 0.05f));
    SlideUp(14);
    Release(Screen(0, 3.15f));
    // Nothing has been tapped since the scene loaded, so the total itself must still be 0.
    EXPECT_EQ(Bursts(), 0);

    // Music mode is where a slide plays bands, so this is the mode in which a slide could also set
    // off a cloud.
    Tap(*engine::GameObject::Find("MusicButton"));
    Seconds(2);
    const int before = Bursts();
    engine::GameObject& cloud = *manager->CloudElements[0];
    const Vector2 at = CentreOf(cloud);
    // Starts 250 pixels left of the cloud and arrives at its centre after ten moves of 25 pixels.
    // The finger is lifted on the cloud, but it was not pressed there.
    Press({at.x - 250, at.y});
    for (int i = 1; i <= 10; ++i) MoveTo({at.x - 250 + 25.0f * i, at.y});
    Release(at);
    EXPECT_FALSE(Touch(cloud).isRainbowClicked);
    EXPECT_EQ(Bursts(), before);
}

TEST_F(RainbowTest, ATappedCloudPlaysOneOfTheCloudSoundsInEitherMode) {
    AfterIntro();
    // Colour mode is already on at the first round, so that button press must change nothing that
    // the cloud needs.
    for (const char* mode : {"ColourButton", "MusicButton"}) {
        SCOPED_TRACE(mode);
        Tap(*engine::GameObject::Find(mode));
        Seconds(1);
        engine::GameObject& cloud = *manager->CloudElements[2];
        const int before = Bursts();
        Tap(cloud);
        const auto clip = cloud.GetComponent<engine::AudioSource>()->Clip();
        // Which sound is chosen is left open; it only has to be one from the list.
        EXPECT_NE(std::find(manager->cloudAudio.begin(), manager->cloudAudio.end(), clip), manager->cloudAudio.end());
        EXPECT_EQ(Bursts() - before, 1);
        EXPECT_TRUE(Touch(cloud).isRainbowClicked);
        // Both rounds use the same cloud, which would ignore the second tap while it still
        // bounced.
        Seconds(RainbowTable::kPunchSeconds + 0.05);
    }
}

TEST_F(RainbowTest, SpokenLinesThatArriveReplaceTheirStandInsAndAMissingOneKeepsIt) {
    // The order is a contract with OnVoicesArrived, which assigns clips by position: the seven
    // band colours, then the colour mode, the music mode and the intro, ten in all.
    const std::vector<std::string> names = RainbowManager::VoiceNames();
    ASSERT_EQ(names.size(), RainbowTable::kBandCount + 3u);
    EXPECT_EQ(names.front(), "Violet");
    EXPECT_EQ(names.back(), "Intro");
    const auto chime = manager->audioColor[1];
    std::vector<std::shared_ptr<const engine::AudioClip>> voices;
    // The null at index 1 plays the part of a line that failed to load; the band's earlier chime
    // must survive it.
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        voices.push_back(i == 1 ? nullptr : RainbowSounds::ModeStandIn(i % 2 == 0));
    // There is no AfterIntro here on purpose: the last clip goes to the audio source because the
    // intro is still running.
    manager->OnVoicesArrived(voices);
    EXPECT_EQ(manager->audioColor[0], voices[0]);
    EXPECT_EQ(manager->audioColor[1], chime) << "indigo did not come";
    EXPECT_EQ(manager->color, voices[RainbowTable::kBandCount]);
    EXPECT_EQ(manager->piano, voices[RainbowTable::kBandCount + 1]);
    EXPECT_EQ(manager->RainbowAudioSource->Clip(), voices.back()) << "the intro arrived during the intro";
}

TEST_F(RainbowTest, ABandWithAnUnknownTagOnlyShowsItsShortLivedCopy) {
    AfterIntro();
    // The response to a tap is chosen by the band's tag, so an unknown tag leaves the band idle
    // and without a burst although the finger hit it.
    Band(2).SetTag("turquoise");
    Tap(BandTop(2));
    EXPECT_FALSE(Touch(Band(2)).isRainbowClicked);
    EXPECT_EQ(Bursts(), 0);
    engine::GameObject* icon = engine::GameObject::Find("icon");
    ASSERT_NE(icon, nullptr);
    // The Ref tests false once the object is destroyed, while the raw pointer from Find would be
    // left dangling.
    engine::Ref<engine::GameObject> copy(icon);
    Seconds(RainbowTable::kIconSeconds + 0.05);
    EXPECT_FALSE(copy);
}

TEST_F(RainbowTest, TheHandGoesAtTheFirstPressAfterItsBounce) {
    // AfterIntro would wait 0.6 s after the intro, too long to catch the hand while it is still
    // bouncing in.
    Seconds(kIntroSeconds + 0.1);
    ASSERT_TRUE(manager->tutHand->ActiveSelf());
    Tap(Screen(-5, -3));
    EXPECT_TRUE(manager->tutHand->ActiveSelf()) << "still bouncing in";
    // After this wait the bounce is over, and an identical tap now hides the hand.
    Seconds(RainbowTable::kPunchSeconds);
    Tap(Screen(-5, -3));
    EXPECT_FALSE(manager->tutHand->ActiveSelf());
}

}  // namespace

// A portrait screen, 720 x 1280: the rainbow spans its width on a meadow of its own, and its bands, clouds and
// buttons take taps where they are drawn.
class RainbowPortraitTest : public testsupport::FoundationTest {
protected:
    // The resolution is set before the scene loads, so that the scene is laid out for portrait
    // from the start.
    RainbowPortraitTest() {
        world.Service<engine::EventSystem>();
        world.Service<engine::Screen>().SetResolution(720, 1280);
        engine::SceneRegistry::Register(RainbowScene::kName, &RainbowScene::Build);
        world.Service<engine::SceneManager>().LoadScene(RainbowScene::kName);
        Step(2);
        manager = engine::GameObject::FindObjectOfType<RainbowManager>();
    }
    // The origin is now at pixel (360, 640), still with 100 pixels to a unit, so the rainbow's
    // outer radius may be 3.6 units at most.
    static Vector2 Screen(engine::Vector3 world) { return {360 + world.x * 100, 640 + world.y * 100}; }

    RainbowManager* manager = nullptr;
};

TEST_F(RainbowPortraitTest, TheWholeRainbowShowsAndATapOnEachBandSaysItsColour) {
    const RainbowTable::Layout& layout = RainbowTable::kPortrait;
    const float outer = RainbowTable::kOuterRadius * layout.scale;
    EXPECT_LE(outer * 100, 360.0f) << "the outer band fits the width";
    EXPECT_GT(outer * 100, 300.0f) << "and fills most of it";
    // The intro has shown just the first cloud by now, but the others already have their positions
    // and are checked as well.
    for (const auto& cloud : manager->CloudElements) {
        const Vector2 at = Screen(cloud->GetTransform()->Position());
        EXPECT_TRUE(at.x > 0 && at.x < 720 && at.y > 0 && at.y < 1280) << cloud->Name();
    }
    for (const char* name : {"ColourButton", "MusicButton", "BackButton"}) {
        const auto rect = world.Service<engine::ObjectScreenLocator>().ScreenRect(*engine::GameObject::Find(name));
        // The locator may return no rectangle, and the lines below read through it.
        ASSERT_TRUE(rect) << name;
        EXPECT_GE(std::min(rect->width, rect->height), 120.0f) << name;
        EXPECT_TRUE(rect->x >= 0 && rect->XMax() <= 720 && rect->y >= 0 && rect->YMax() <= 1280) << name;
    }

    Seconds(kIntroSeconds + 0.6);
    ASSERT_TRUE(manager->isTouchEnabled);
    const float width = RainbowTable::kBandWidth * layout.scale;
    for (int band = 0; band < RainbowTable::kBandCount; ++band) {
        SCOPED_TRACE(RainbowTable::kBands[band].name);
        // The same sum as in landscape, with radius and width scaled: band 6 is hit half a width
        // inside the outer edge, band 0 six and a half widths inside.
        const float middle = outer - (RainbowTable::kBandCount - 1 - band) * width - width / 2;
        Tap(Screen(layout.centre + engine::Vector3{0, middle, 0}));
        EXPECT_EQ(manager->RainbowAudioSource->Clip(), manager->audioColor[band]);
        Seconds(RainbowTable::kPunchSeconds + 0.05);
    }
}
