// Music keys on the simulated clock: the zones by content x, the instrument jumps and their guard, the
// note and star limits, the blink, and a key heard at its pitch in the captured mix.
#include "learning_games/music_keys/MusicScene.h"

#include <gtest/gtest.h>

#include <string>

#include "CapturedWav.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/InstrumentSynth.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/progress/PerformanceManager.h"
#include "learning_games/music_keys/AutoDestroyingAudioSource.h"
#include "learning_games/music_keys/EyeBlinkss.h"
#include "learning_games/music_keys/MusicActivityManager.h"
#include "learning_games/music_keys/MusicSounds.h"
#include "learning_games/music_keys/MusicTable.h"
#include "learning_games/music_keys/PianoKey.h"
#include "learning_games/music_keys/StarAnimator.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"

namespace {

using Data = MusicTable;
using engine::Vector2;

// Runs the whole music scene on simulated frames. The constructor registers what the scene is
// built from, Open loads it, and the tests then tap, drag or call components directly and read the
// manager's public state. Sounding notes and live bursts are counted by object name, so waits
// matter: a note object lives 0.5 s, and a count taken later misses it. Zone lookup is static and
// is tested without a scene.
class MusicSceneTest : public testsupport::FoundationTest {
protected:
    // Registration comes first because Open loads the scene by its name.
    MusicSceneTest() {
        engine::TemplateRegistry::Register(ParticleController::PARTICLE_HOLDER, &ParticlesHolderTemplate::Build);
        engine::SceneRegistry::Register(MusicScene::kName, &MusicScene::Build);
        world.Service<engine::EventSystem>();
    }
    // A test may call this more than once; the glide test opens the scene anew for each screen
    // shape.
    void Open() {
        world.Service<engine::SceneManager>().LoadScene(MusicScene::kName);
        Step(2);
    }
    static MusicActivityManager& Manager() { return *engine::GameObject::FindObjectOfType<MusicActivityManager>(); }
    // Returns a reference, so a missing object is recorded as a failure and replaced by an empty
    // one. The test can then run on to its end instead of dereferencing null.
    static engine::GameObject& Object(const std::string& name) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) return *object;
        ADD_FAILURE() << name << " is not shown";
        return *engine::GameObject::Create("Missing " + name);
    }
    // Shown objects named `name`, copies included.
    static int Alive(const std::string& name) {
        int count = 0;
        // Matching by prefix also counts copies whose names carry a suffix; each match adds 1 to
        // the count.
        for (auto* object : engine::GameObject::LoadedObjects(false)) count += object->Name().starts_with(name);
        return count;
    }
};

TEST(MusicZoneTest, TheContentXPicksTheInstrumentInView) {
    struct Case {
        float x;
        int zone;
    };
    // The borders belong to the lower zone: 1300.5 is zone 0 but 1300 is zone 1, and -599.5 is
    // zone 1 but -600 is zone 2.
    const Case cases[] = {{2075, 0}, {1300.5f, 0}, {1300, 1}, {50, 1}, {-599.5f, 1}, {-600, 2}, {-2070, 2}};
    for (const Case& c : cases) EXPECT_EQ(MusicActivityManager::ZoneOf(c.x), c.zone) << c.x;
}

TEST_F(MusicSceneTest, TheSceneOpensOnThePianoAndCountsOneAttemptAndOneSuccess) {
    // The counters are static and may already hold values from earlier tests, so only the
    // difference is checked.
    const int attempts = PerformanceManager::total_attempts;
    const int successes = PerformanceManager::total_success;
    Open();
    EXPECT_FLOAT_EQ(Manager().ContentX(), Data::kPianoX);
    EXPECT_FALSE(Manager().toggleAudio) << "no zone click at the start";
    EXPECT_FLOAT_EQ(Object("Piano").GetTransform()->LocalScale().x, Data::kButtonScale);
    EXPECT_TRUE(Object("PianoGlow").ActiveSelf());
    EXPECT_EQ(PerformanceManager::total_attempts, attempts + 1);
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    // Open has used up just two frames, less than the 0.1 s for which the panel stays hidden.
    EXPECT_EQ(engine::GameObject::Find("PianoPanel"), nullptr) << "re-shown after 0.1 s";
    Seconds(Data::kToggleSeconds + 0.05);
    EXPECT_NE(engine::GameObject::Find("PianoPanel"), nullptr);
}

TEST_F(MusicSceneTest, TheInstrumentButtonsJumpAndSetTheZoneClickFlag) {
    Open();
    struct Case {
        const char* button;
        float x;
        const char* glow;
    };
    // The last row taps the piano while it is already in view, which must leave the same state as
    // a real jump.
    const Case cases[] = {{"Xylophone", Data::kXyloX, "XylophoneGlow"},
                          {"Drum", Data::kDrumX, "DrumGlow"},
                          {"Piano", Data::kPianoX, "PianoGlow"},
                          {"Piano", Data::kPianoX, "PianoGlow"}};
    for (const Case& c : cases) {
        Tap(Object(c.button));
        Step(3);
        // The guard must be down again within three frames, since a button does nothing while it
        // is set and the next row's tap would be lost.
        EXPECT_FALSE(Manager().isClicked) << c.button;
        EXPECT_NEAR(Manager().ContentX(), c.x, 1.0f) << c.button;
        // The flag is set in the middle zone only: true for the xylophone, false for the piano and
        // the drum.
        EXPECT_EQ(Manager().toggleAudio, MusicActivityManager::ZoneOf(c.x) == 1) << c.button;
        EXPECT_TRUE(Object(c.glow).ActiveSelf()) << c.button;
        EXPECT_FLOAT_EQ(Object(c.button).GetTransform()->LocalScale().x, Data::kButtonScale);
    }
}

TEST_F(MusicSceneTest, ScrollingByHandClicksOnceIntoTheXylophoneAndOnceIntoTheDrum) {
    Open();
    engine::RectTransform* content = engine::RectTransform::Of(&Object("Content"));
    // Content x on the way from the piano to the drum, and whether the zone click flag is then set.
    struct Point {
        float x;
        bool toggled;
    };
    // The points straddle both borders, 1300 and -600. The flag changes between 1301 and 1299 and
    // again between -599 and -601, and holds its value everywhere else, which makes one click per
    // border.
    const Point road[] = {{1800, false}, {1301, false}, {1299, true},  {200, true},
                          {-599, true},  {-601, false}, {-2000, false}};
    for (const Point& at : road) {
        content->SetAnchoredPosition({at.x, 0});
        Step();
        EXPECT_EQ(Manager().toggleAudio, at.toggled) << at.x;
        // Comparing zones instead of exact positions lets the content shift a little after it is
        // set, as long as it stays with the same instrument.
        EXPECT_EQ(MusicActivityManager::ZoneOf(Manager().ContentX()), MusicActivityManager::ZoneOf(at.x)) << at.x;
    }
}

// A finger gliding across the keys, either way and at either screen shape, plays the keys it crosses and leaves
// the instrument where it stands.
TEST_F(MusicSceneTest, AGlideAcrossTheKeysPlaysThemAndMovesNoInstrument) {
    struct Case {
        int width, height;
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{1280, 720, "PianoKey0", "PianoKey7"}, Case{1280, 720, "PianoKey7", "PianoKey1"},
                          Case{720, 1280, "PianoKey0", "PianoKey7"}}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + " at " + std::to_string(c.width));
        // The resolution is set before the scene is loaded, so the scene is built for the shape
        // under test.
        world.Service<engine::Screen>().SetResolution(c.width, c.height);
        Open();
        // Outlasts the 0.1 s in which the piano panel is hidden after opening.
        Seconds(0.2);
        Drag(Object(c.from), CentreOf(Object(c.to)), 30);
        Step();
        // Counted one frame after the drag, because notes vanish 0.5 s after they start. Asking
        // for five and not for every key crossed leaves room for early notes that are already
        // gone.
        EXPECT_GE(Alive(AutoDestroyingAudioSource::kObjectName), 5) << "the keys crossed sound";
        Seconds(1.0);
        EXPECT_NEAR(Manager().ContentX(), Data::kPianoX, 1.0f) << "the piano stays in view";
    }
}

// A press on a black key plays its sharp; one on the lower half of a white key beside it still plays the white
// key.
TEST_F(MusicSceneTest, TheBlackKeysPlayTheirSharpsAndTheWhiteKeysBelowThemStillPlayTheirs) {
    Open();
    Seconds(0.2);
    const auto piano = engine::InstrumentSynth::Program(Data::kPiano);
    // Taps a point and returns the clip name of the note object that appears, or an empty string
    // if none does. The 0.6 s wait outlasts the note's 0.5 s, so the next call cannot pick up this
    // one.
    auto heard = [&](Vector2 at) {
        Tap(at);
        Step();
        std::string clip;
        for (auto* object : engine::GameObject::LoadedObjects(false)) {
            if (object->Name().starts_with(AutoDestroyingAudioSource::kObjectName))
                clip = object->GetComponent<engine::AudioSource>()->Clip()->Name();
        }
        Seconds(0.6);
        return clip;
    };
    for (std::size_t i = 0; i < Data::kBlackKeys.size(); ++i) {
        const Data::BlackKey& black = Data::kBlackKeys[i];
        SCOPED_TRACE(black.key);
        EXPECT_EQ(heard(CentreOf(Object("PianoBlackKey" + std::to_string(i)))),
                  MusicSounds::Key(piano, black.key)->Name());
        // The field `after` is the index of a white key, used both for the key object's name and
        // for its pitch in the scale.
        const Vector2 white = CentreOf(Object("PianoKey" + std::to_string(black.after)));
        // Screen y grows upwards, so subtracting 60 moves the tap down from the key's centre,
        // clear of the black key.
        EXPECT_EQ(heard(white - Vector2{0, 60}),
                  MusicSounds::Key(piano, Data::kScale[std::size_t(black.after)])->Name());
    }
}

TEST_F(MusicSceneTest, AButtonDuringASwitchDoesNothing) {
    Open();
    // Raising the flag by hand imitates a switch under way. ToggleIndex must then leave the
    // content alone, and the three frames are the time in which a permitted jump arrives in the
    // button test.
    Manager().isClicked = true;
    Manager().ToggleIndex(2);
    Step(3);
    EXPECT_NEAR(Manager().ContentX(), Data::kPianoX, 1.0f);
}

TEST_F(MusicSceneTest, RapidKeysSoundEachTimeButAtMostThreeNoteBurstsLive) {
    Open();
    Seconds(0.2);
    PianoKey* key = Object("PianoKey0").GetComponent<PianoKey>();
    // Five direct calls with no frame between them make all the notes overlap. Each call gets its
    // own sound, while the bursts stop at the limit of three.
    for (int i = 0; i < 5; ++i) key->OnClick();
    Step();
    EXPECT_EQ(Alive(AutoDestroyingAudioSource::kObjectName), 5);
    EXPECT_EQ(Manager().totalPSCount, Data::kMaxCount);
    EXPECT_EQ(Alive("NotePS"), Data::kMaxCount);
    Seconds(Data::kNoteSeconds + 0.05);
    EXPECT_EQ(Alive(AutoDestroyingAudioSource::kObjectName), 0) << "each note is cut after 0.5 s";
    // The bursts outlive their notes. Once they are gone the count must be back at 0, or the limit
    // would block later bursts; the next click therefore has to bring it to 1.
    Seconds(1.0);
    EXPECT_EQ(Manager().totalPSCount, 0);
    key->OnClick();
    EXPECT_EQ(Manager().totalPSCount, 1);
}

TEST_F(MusicSceneTest, AtMostThreeStarsLiveForASecondEach) {
    Open();
    auto* stars = engine::GameObject::FindObjectOfType<StarAnimator>();
    // Of five requests in one frame the last two are refused. The counter and the image list must
    // agree, both while the stars live and after they expire.
    for (int i = 0; i < 5; ++i) stars->ShowStar({640, 360, 0});
    EXPECT_EQ(stars->totalPSCount, StarAnimator::MAX_COUNT);
    EXPECT_EQ(stars->starImages.size(), 3u);
    Seconds(Data::kStarSeconds + 0.1);
    EXPECT_EQ(stars->totalPSCount, 0);
    EXPECT_TRUE(stars->starImages.empty());
}

TEST_F(MusicSceneTest, ATouchDuringABlinkDoesNothing) {
    Open();
    auto& bear = *Object("Bear").GetComponent<EyeBlinkss>();
    Tap(Object("Bear"));
    ASSERT_TRUE(bear.isPlaying);
    // The colour is remembered so that a second touch which recoloured the eyelid would show.
    const engine::Color first = bear.eyeClose1->GetComponent<engine::Image>()->GetColor();
    Seconds(0.5);
    Tap(Object("Bear"));
    EXPECT_EQ(bear.eyeClose1->GetComponent<engine::Image>()->GetColor(), first);
    // About 1.1 s after the first touch but only 0.6 s after the second, the blink must be over:
    // it ends on the first touch's schedule and is not started again.
    Seconds(0.6);
    EXPECT_FALSE(bear.isPlaying);
    EXPECT_FALSE(bear.eyeClose1->ActiveSelf());
}

TEST_F(MusicSceneTest, AKeyIsHeardAtItsPitchInTheCapturedMix) {
    const auto file = dataDir.Path() / "keys.wav";
    auto& audio = world.Service<engine::AudioSystem>();
    // Capture starts before the scene opens, so a time in the recording equals the simulated time
    // since this point.
    ASSERT_TRUE(audio.StartCapture(file));
    Open();
    // The intro and the piano's name first.
    Seconds(3);
    Tap(Object("PianoKey5"));  // A above middle C
    Seconds(1);
    audio.StopCapture();

    uitest::CapturedWav wav(file);
    // Open takes two frames of 1/60 s and the wait takes 3 s, which puts the tap at about 3.03 s.
    // The windows below begin a little later to leave room for the tap's own frames.
    const double tapped = 3.0 + 2.0 / 60;
    EXPECT_NEAR(wav.DominantFrequency(tapped + 0.05, tapped + 0.35, 200, 1200), 440.0, 4.0);
    // Listens from 0.6 s to 0.9 s after the tap, when the note has been cut and the mix should be
    // nearly silent.
    EXPECT_LT(wav.Peak(tapped + Data::kNoteSeconds + 0.1, tapped + 0.9), 0.01) << "cut off after 0.5 s";
}

}  // namespace
