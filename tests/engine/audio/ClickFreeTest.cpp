/*
 * Plays a loud hum, disturbs it in the middle of a recording and checks that no two neighbouring
 * samples lie too far apart, since such a step is heard as a click. The fixture supplies the hum,
 * two scenes and a capture helper that runs the disturbance between two stretches of seven frames.
 * Each test then checks three things: the hum was loud before, it is silent or still sounding
 * afterwards as expected, and the largest step stays small throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SignalAnalysis.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A loud low hum: its own neighbouring samples differ by at most 0.8 * 2 pi * 110 / rate (about 0.012 at
// 48 kHz), while cutting it anywhere but a zero crossing jumps by up to 0.8.
constexpr double kHz = 110.0;
constexpr float kAmplitude = 0.8f;
// Leaves room above the steepest clip used here, the 165 Hz replacement tone, whose step is about
// 0.8 * 2 pi * 165 / 48000 = 0.017, and stays far below the jump of a hard cut.
constexpr float kLargestAllowedStep = 0.03f;

class ClickFreeTest : public testsupport::WorldTest {
protected:
    ClickFreeTest() {
        audio().SetDeviceOutput(false);
        engine::SceneRegistry::Register("Loud", [this] {
            auto* object = engine::GameObject::Create("speaker");
            // Inactive while it is set up, so that the clip and the loop flag are in place before
            // activation starts playback.
            object->SetActive(false);
            auto* source = object->AddComponent<AudioSource>();
            source->SetLoop(true);
            source->SetClip(hum);
            object->SetActive(true);  // plays on awake
        });
        engine::SceneRegistry::Register("Quiet", [] { engine::GameObject::Create("nothing"); });
    }
    // The "Loud" factory holds this fixture's pointer and the registry outlives the fixture, so
    // both names must go before the members do.
    ~ClickFreeTest() override {
        engine::SceneRegistry::Unregister("Loud");
        engine::SceneRegistry::Unregister("Quiet");
    }
    engine::AudioSystem& audio() { return world.Service<engine::AudioSystem>(); }

    // Captures to a WAV file while `act` runs between a loud stretch and a later one.
    std::vector<float> CaptureAround(const std::function<void()>& act) {
        const auto file = dir.Path() / "capture.wav";
        EXPECT_TRUE(audio().StartCapture(file));
        Step(7);
        act();
        Step(7);
        audio().StopCapture();
        return audiotest::CapturedLeft(file);
    }
    // The end is clamped to the recording, and a range that starts beyond it gives 0.
    static float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
        float peak = 0.0f;
        for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
        return peak;
    }

    testsupport::TempDir dir;
    std::shared_ptr<const AudioClip> hum = AudioClip::Tone("hum", kHz, 4.0, kAmplitude);
    // A start well away from a zero crossing of the hum, so a cut there would be heard.
    double offBeat = 1.0 / kHz * 0.3;
};

TEST_F(ClickFreeTest, ASceneChangeFadesTheOldScenesSoundInsteadOfCuttingIt) {
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("Loud");
    Step(3);
    // The change lands at the end of a frame, wherever the hum is then.
    Step(1);
    const auto captured = CaptureAround([&] { scenes.LoadScene("Quiet"); });
    const std::size_t perFrame = static_cast<std::size_t>(audio().SampleRate() / 60);
    // The change comes after frame 7. Checking frames 0 to 5 and then 9 onwards leaves the frames
    // around it free for the scene switch and the fade.
    EXPECT_GT(Peak(captured, 0, 6 * perFrame), 0.7f) << "the hum played before the change";
    EXPECT_LT(Peak(captured, 9 * perFrame, captured.size()), 1e-4f) << "and is gone after it";
    EXPECT_LT(audiotest::LargestStep(captured), kLargestAllowedStep);
}

TEST_F(ClickFreeTest, StoppingPausingJumpingOrStartingInsideTheClipNeverSteps) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> act;
        bool soundsAfter;
    };
    const Case cases[] = {
        {"stop", [](AudioSource& s) { s.Stop(); }, false},
        {"pause", [](AudioSource& s) { s.Pause(); }, false},
        {"resume",
         [this](AudioSource& s) {
             s.Pause();
             // Two frames let the pause fade run out, so the resume has to rise from silence.
             Step(2);
             s.UnPause();
         },
         true},
        {"jump", [this](AudioSource& s) { s.SetTime(2.0 + offBeat); }, true},
        {"restart inside the clip",
         [this](AudioSource& s) {
             s.Stop();
             Step(2);
             // One second holds 110 whole periods, so this lands 0.3 of a period in, where the hum
             // is at 0.8 * sin(0.6 pi), about 0.76.
             s.SetTime(1.0 + offBeat);
             s.Play();
         },
         true},
        {"new clip",
         [](AudioSource& s) {
             s.SetClip(AudioClip::Tone("other", kHz * 1.5, 4.0, kAmplitude));
             s.Play();
         },
         true},
        {"disable", [](AudioSource& s) { s.SetEnabled(false); }, false},
        {"destroy", [](AudioSource& s) { engine::Object::Destroy(s.GetGameObject()); }, false},
    };
    for (const Case& c : cases) {
        auto* source = engine::GameObject::Create(c.what)->AddComponent<AudioSource>();
        source->SetClip(hum);
        source->Play();
        Step(3);
        const auto captured = CaptureAround([&] { c.act(*source); });
        const std::size_t perFrame = static_cast<std::size_t>(audio().SampleRate() / 60);
        EXPECT_GT(Peak(captured, 0, 6 * perFrame), 0.7f) << c.what;
        // Only the last two of the fourteen captured frames count, long after any fade.
        const float after = Peak(captured, captured.size() - 2 * perFrame, captured.size());
        EXPECT_EQ(after > 0.5f, c.soundsAfter) << c.what << ": " << after;
        EXPECT_LT(audiotest::LargestStep(captured), kLargestAllowedStep) << c.what;
        // A source that still sounds would leak into the next case's recording, so it is destroyed
        // and given a frame to fade. The silent cases need no such step, and the "destroy" case
        // has already given up its object.
        if (!c.soundsAfter) continue;
        engine::Object::Destroy(source->GetGameObject());
        Step(1);
    }
}

}  // namespace
