/*
 * Plays clips through sources in a world that is stepped frame by frame, and compares what the
 * mixer put out with a signal computed sample by sample. Each step adds rate / 60 sample frames to
 * the sink, so an event after n steps is expected at n * perFrame, and tests add up their steps to
 * place the ranges they check. Source state such as IsPlaying and Time is read between steps and
 * must agree with that same clock. Cuts inside a clip are expected to fade over the mixer's ramp,
 * which In and Out model.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "AudioTestSupport.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace {

using audiotest::ToneSample;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// Runs an action in its Update on one chosen frame.
class ActOnFrame : public engine::Component {
public:
    ActOnFrame(long long frame, std::function<void()> action) : frame_(frame), action_(std::move(action)) {}

protected:
    void Update() override {
        // The exact match makes the action run during that frame's updates and in no other frame.
        if (GetWorld().GetClock().FrameCount() == frame_) action_();
    }

private:
    long long frame_;
    std::function<void()> action_;
};

// Waits while a source plays and notes the frame the wait ended in.
class WaitForSilence : public engine::Component {
public:
    explicit WaitForSilence(AudioSource* source) : source_(source) {}
    // Kept apart from construction so that a test can call Play first; a wait begun on a silent
    // source would end at once.
    void Begin() { StartCoroutine(Run()); }
    // Stays -1 until the wait is over.
    long long endedFrame = -1;

private:
    engine::Routine Run() {
        // The condition tests the Ref before using it, so a wait whose source has gone ends
        // instead of calling into it.
        engine::Ref<AudioSource> source(source_);
        co_await engine::Wait::While([source] { return source && source->IsPlaying(); });
        endedFrame = GetWorld().GetClock().FrameCount();
    }
    AudioSource* source_;
};

// Each test gets its own world and captured output. The fields at the end are initialised in order
// of declaration, and perFrame reads rate, so rate must stay above it.
class AudioSourceTest : public testsupport::WorldTest {
protected:
    // The clip is set after the component was added to an active object, so the source stays
    // silent until a test calls Play.
    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, const char* name = "speaker") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // Two seconds of stereo at a steady 0.5, so volumes read straight off the mix.
    std::shared_ptr<const AudioClip> FlatClip() const {
        // Two seconds times two channels.
        const std::vector<float> halves(static_cast<std::size_t>(rate) * 2 * 2, 0.5f);
        return AudioClip::FromPcm("flat", halves, 2, rate);
    }
    // Expects the captured signal from `from` on to be `signal(k)` for k frames after `from`.
    void ExpectSignal(long long from, long long to, const std::function<float(long long)>& signal, const char* what) {
        // Keeps At within what was captured. The range excludes `to`. A failed ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_LE(to, sink->Frames()) << what;
        for (long long frame = from; frame < to; ++frame) {
            ASSERT_NEAR(sink->At(frame, 0), signal(frame - from), 1e-5f) << what << " at frame " << frame;
            ASSERT_NEAR(sink->At(frame, 1), signal(frame - from), 1e-5f) << what << " at frame " << frame;
        }
    }
    void ExpectSilence(long long from, long long to, const char* what) {
        ExpectSignal(
            from, to, [](long long) { return 0.0f; }, what);
    }
    long long FramesAt(double seconds) const { return std::llround(seconds * rate); }
    // The mixer's ramp gain k frames into a fade in or out (a cut, pause or start inside a clip).
    float In(long long k) const { return std::min(1.0f, static_cast<float>(k + 1) / static_cast<float>(ramp)); }
    // With a ramp of 4, In gives 0.25, 0.5, 0.75, 1 and Out gives 0.75, 0.5, 0.25, 0. Gain thus
    // changes from the first frame of a fade, and silence can be expected from `ramp` frames after
    // the cut.
    float Out(long long k) const { return std::max(0.0f, 1.0f - static_cast<float>(k + 1) / static_cast<float>(ramp)); }

    std::shared_ptr<engine::MemorySink> sink = audiotest::Capture(world);
    int rate = world.Service<engine::AudioSystem>().SampleRate();
    long long perFrame = rate / 60;
    long long ramp = world.Service<engine::AudioSystem>().GetMixer().RampFrames();
};

TEST_F(AudioSourceTest, ToneStartsAtTheSampleOfTheFrameThatPlayedIt) {
    auto tone = AudioClip::Tone("a440", 440.0, 1.0);
    AudioSource* outside = MakeSource(tone, "between frames");
    AudioSource* inUpdate = MakeSource(AudioClip::Tone("a660", 660.0, 1.0), "in update");
    inUpdate->GetGameObject()->AddComponent<ActOnFrame>(13, [inUpdate] { inUpdate->Play(); });
    Step(10);
    outside->Play();
    Step(2);
    // Frame 10 is done, so the first voice starts at 10 frames' worth of samples.
    ExpectSilence(0, 10 * perFrame, "before the play");
    // No In here: a clip started from its own beginning sounds at full gain from its first sample.
    ExpectSignal(
        10 * perFrame, 12 * perFrame, [&](long long k) { return ToneSample(440.0, k, rate); }, "the tone");
    Step(30);
    // The second one starts at the time of frame 13, during which its Update played it.
    const long long second = 13 * perFrame;
    // The first tone is 13 - 10 = 3 frames old when the second starts, so its position is shifted
    // by that much while the new tone counts from 0.
    ExpectSignal(
        second, 42 * perFrame,
        [&](long long k) { return ToneSample(440.0, k + second - 10 * perFrame, rate) + ToneSample(660.0, k, rate); },
        "both tones");
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndKeepTheClip) {
    auto base = AudioClip::Tone("hum", 220.0, 2.0, 0.25f);
    auto ding = AudioClip::Tone("ding", 880.0, 0.2, 0.25f);
    auto dong = AudioClip::Tone("dong", 330.0, 0.3, 0.25f);
    AudioSource* source = MakeSource(base);
    source->Play();
    Step(6);
    source->PlayOneShot(ding);
    Step(3);
    source->PlayOneShot(dong, 0.5f);
    Step(3);
    // The first ding lasts 0.2 s, or 12 frames, and covers frames 6 to 18. Starting another at 12
    // makes the two overlap for 6 frames, during which dong sounds too.
    source->PlayOneShot(ding);  // the same clip twice at once
    Step(40);
    EXPECT_EQ(source->Clip(), base);
    EXPECT_TRUE(source->IsPlaying());
    const long long dingAt = 6 * perFrame, dongAt = 9 * perFrame, secondDingAt = 12 * perFrame;
    // One one-shot's share of the mix, zero before its start and after its end. With the gains
    // used, the four voices add up to at most 0.25 + 0.25 + 0.25 + 0.125 = 0.875, within full
    // scale.
    auto part = [&](long long frame, long long start, double hz, double seconds, float gain) {
        const long long k = frame - start;
        return (k >= 0 && k < FramesAt(seconds)) ? gain * ToneSample(hz, k, rate, 0.25f) : 0.0f;
    };
    ExpectSignal(
        0, 52 * perFrame,
        [&](long long f) {
            return ToneSample(220.0, f, rate, 0.25f) + part(f, dingAt, 880.0, 0.2, 1.0f) +
                   part(f, dongAt, 330.0, 0.3, 0.5f) + part(f, secondDingAt, 880.0, 0.2, 1.0f);
        },
        "clip plus one-shots");
}

TEST_F(AudioSourceTest, PauseSeekAndResumeContinueAtTheRightSample) {
    enum class Resume { UnPause, Play };
    for (Resume resume : {Resume::UnPause, Resume::Play}) {
        SCOPED_TRACE(resume == Resume::UnPause ? "UnPause" : "Play");
        // Sample positions start at 0 again, so both rounds can use the same ranges.
        sink->Clear();
        AudioSource* source = MakeSource(AudioClip::Tone("narration", 440.0, 3.0));
        source->Play();
        Step(30);
        source->Pause();
        EXPECT_FALSE(source->IsPlaying());
        // 30 frames at 60 per second.
        EXPECT_DOUBLE_EQ(source->Time(), 0.5);
        Step(12);
        source->SetTime(1.25);
        EXPECT_DOUBLE_EQ(source->Time(), 1.25);
        Step(6);
        resume == Resume::UnPause ? source->UnPause() : source->Play();
        EXPECT_TRUE(source->IsPlaying());
        Step(30);
        // The seek while paused replaced the old position, so this is 1.25 s plus 30 frames, not
        // 0.5 s plus 30 frames.
        EXPECT_NEAR(source->Time(), 1.75, 1e-9);
        // Builds a signal that begins `offset` frames into the tone. The offset is captured by
        // value because the returned lambda outlives the parameter.
        auto tone = [&](long long offset) {
            return [&, offset](long long k) { return ToneSample(440.0, k + offset, rate); };
        };
        ExpectSignal(0, 30 * perFrame, tone(0), "before the pause");
        ExpectSignal(
            30 * perFrame, 30 * perFrame + ramp, [&](long long k) { return tone(30 * perFrame)(k) * Out(k); },
            "fading into the pause");
        // The pause spans 12 + 6 steps, from frame 30 to 48; the seek in the middle of it must not
        // be heard.
        ExpectSilence(30 * perFrame + ramp, 48 * perFrame, "while paused");
        ExpectSignal(
            48 * perFrame, 78 * perFrame, [&](long long k) { return tone(FramesAt(1.25))(k) * In(k); },
            "after the resume");
        EXPECT_EQ(sink->Frames(), 78 * perFrame);
        source->Stop();
        Step(1);  // its fade ends before the next round listens
    }
}

TEST_F(AudioSourceTest, TimeSetBeforePlayChoosesTheStart) {
    AudioSource* source = MakeSource(AudioClip::Tone("story", 440.0, 2.0));
    source->SetTime(0.75);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.75);
    source->Play();
    Step(3);
    // A start inside the clip may land on a large sample value, so it fades in, unlike a start at
    // 0.
    ExpectSignal(
        0, 3 * perFrame, [&](long long k) { return ToneSample(440.0, k + FramesAt(0.75), rate) * In(k); },
        "from 0.75 s");
    // Playing again while it plays starts over (where it was fades out); stopping rewinds.
    source->Play();
    Step(1);
    // Where the first voice had got to: its start at 0.75 s plus the 3 frames played. It fades out
    // from there while the new voice begins at full gain.
    const long long was = FramesAt(0.75) + 3 * perFrame;
    ExpectSignal(
        3 * perFrame, 4 * perFrame,
        [&](long long k) { return ToneSample(440.0, k, rate) + ToneSample(440.0, was + k, rate) * Out(k); },
        "restarted");
    source->Stop();
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    source->SetTime(99.0);
    EXPECT_DOUBLE_EQ(source->Time(), 2.0) << "clamped to the clip";
}

TEST_F(AudioSourceTest, IsPlayingEndsWithTheClipOnTheSimulatedClock) {
    struct Case {
        double seconds;
        long long lastPlayingFrame;  // frames stepped after which it still plays
    };
    // 0.5 s is 30 frames, so the source still plays after 29 and has ended after 30. 0.51 s is
    // 30.6 frames and reaches into the 31st. A clip of 1/60 s ends with the first step, so zero
    // steps come before the check.
    const Case cases[] = {{0.5, 29}, {0.51, 30}, {1.0 / 60.0, 0}, {2.0, 119}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        AudioSource* source = MakeSource(AudioClip::Tone("blip", 440.0, c.seconds));
        auto* waiter = source->GetGameObject()->AddComponent<WaitForSilence>(source);
        // The clock runs on from case to case, so the end is measured from here. For 0.5 s the
        // wait ends at begin + 29 + 1.
        const long long begin = Frame();
        source->Play();
        waiter->Begin();
        Step(c.lastPlayingFrame);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(waiter->endedFrame, -1);
        Step(1);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(waiter->endedFrame, begin + c.lastPlayingFrame + 1) << "the wait ends in the frame the clip did";
        EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    }
}

TEST_F(AudioSourceTest, EmptyClipPlaysNothingAndItsWaitEndsAtOnce) {
    std::shared_ptr<const AudioClip> missing;
    {
        testsupport::LogCapture log;
        missing = AudioClip::Load("/nonexistent/folder/logo.mp3");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // A new capture, opened after the one around the load has closed, so any line in it would come
    // from playing.
    testsupport::LogCapture log;
    AudioSource* source = MakeSource(missing);
    auto* waiter = source->GetGameObject()->AddComponent<WaitForSilence>(source);
    source->Play();
    source->PlayOneShot(missing);
    EXPECT_FALSE(source->IsPlaying());
    waiter->Begin();
    Step(1);
    // An ended wait shows that code waiting for an empty clip to finish is not stuck.
    EXPECT_NE(waiter->endedFrame, -1);
    EXPECT_DOUBLE_EQ(source->Clip()->Length(), 0.0);
    EXPECT_TRUE(log.Lines().empty()) << "the load already said what was wrong";
    Step(5);
    ExpectSilence(0, 6 * perFrame, "nothing heard");
}

TEST_F(AudioSourceTest, LoopingClipRepeatsSeamlessly) {
    // 0.1 s of 440 Hz is 44 whole periods, so the looped signal is one continuous tone.
    AudioSource* source = MakeSource(AudioClip::Tone("loop", 440.0, 0.1));
    source->SetLoop(true);
    source->Play();
    Step(60);
    EXPECT_TRUE(source->IsPlaying());
    // Taking k modulo this length checks the wrap itself: an extra or missing sample at the seam
    // would shift each later pass.
    const long long clipFrames = FramesAt(0.1);
    ExpectSignal(
        0, 60 * perFrame, [&](long long k) { return ToneSample(440.0, k % clipFrames, rate); }, "looped");
    // 60 frames are 1 s, ten passes of 0.1 s, so the position is back at the start.
    EXPECT_NEAR(source->Time(), 0.0, 1e-9) << "a whole number of loops";
    source->SetLoop(false);
    // Without looping the current pass still plays out, and 6 frames are exactly its 0.1 s.
    Step(6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheClipAndOneShotsAtOnce) {
    auto flat = FlatClip();
    AudioSource* source = MakeSource(flat);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(flat, 0.5f);
    Step(1);
    // The source volume applies to both voices and the one-shot's scale comes on top: 0.5 * 0.5 +
    // 0.5 * 0.25 = 0.375.
    ExpectSignal(
        0, perFrame, [](long long) { return 0.5f * 0.5f + 0.5f * 0.25f; }, "at half volume");
    source->SetMute(true);
    Step(1);
    EXPECT_TRUE(source->IsPlaying());
    // The frame right after the change is left unchecked, and silence is required from the next
    // one on. The unmute below is given the same frame of grace.
    Step(1);
    ExpectSilence(2 * perFrame, 3 * perFrame, "muted");
    EXPECT_NEAR(source->Time(), 3.0 / 60.0, 1e-9) << "a muted clip goes on";
    source->SetMute(false);
    source->SetVolume(7.0f);
    // 7 is clamped to 1, so the mix becomes 0.5 from the clip and 0.25 from the one-shot.
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    Step(2);
    ExpectSignal(
        4 * perFrame, 5 * perFrame, [](long long) { return 0.5f + 0.5f * 0.5f; }, "full volume");
}

TEST_F(AudioSourceTest, AOneShotScaleThatIsNotANumberPlaysSilentAndLeavesTheMixClean) {
    auto flat = FlatClip();
    AudioSource* source = MakeSource(flat);
    source->SetVolume(0.5f);
    source->Play();
    testsupport::LogCapture log;
    source->PlayOneShot(flat, std::numeric_limits<float>::quiet_NaN());
    source->PlayOneShot(flat, std::numeric_limits<float>::infinity());
    // Infinity is handled like NaN, with one line for each call.
    EXPECT_EQ(log.Lines().size(), 2u);
    Step(1);
    // A NaN reaching the sum would make it NaN and fail this comparison; what remains is the
    // clip's 0.5 at volume 0.5.
    ExpectSignal(
        0, perFrame, [](long long) { return 0.25f; }, "the clip alone");
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheSceneAndDisablingStops) {
    auto tone = AudioClip::Tone("theme", 440.0, 5.0);
    GameObject* root = GameObject::Create("scene root");
    // Inactive before the children exist, so their clip and play-on-awake setting are in place by
    // the time they wake.
    root->SetActive(false);
    auto* autoPlay = GameObject::Create("music", root->GetTransform())->AddComponent<AudioSource>();
    autoPlay->SetClip(tone);
    auto* quiet = GameObject::Create("effects", root->GetTransform())->AddComponent<AudioSource>();
    quiet->SetClip(tone);
    quiet->SetPlayOnAwake(false);
    EXPECT_FALSE(autoPlay->IsPlaying());
    root->SetActive(true);
    // Checked without a step: activation itself starts the source.
    EXPECT_TRUE(autoPlay->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());

    // Moves the position off 0, so that the zero after enabling again proves a restart and not a
    // resume.
    Step(10);
    autoPlay->SetEnabled(false);
    EXPECT_FALSE(autoPlay->IsPlaying());
    {
        testsupport::LogCapture log;
        autoPlay->Play();
        EXPECT_FALSE(autoPlay->IsPlaying());
        EXPECT_EQ(log.Lines().size(), 1u) << "a disabled source says why it stays silent";
    }
    autoPlay->SetEnabled(true);
    EXPECT_TRUE(autoPlay->IsPlaying());
    EXPECT_DOUBLE_EQ(autoPlay->Time(), 0.0) << "enabled again, it starts over";
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
    AudioSource* source = MakeSource(AudioClip::Tone("first", 440.0, 1.0));
    source->Play();
    Step(3);
    auto second = AudioClip::Tone("second", 660.0, 1.0);
    source->SetClip(second);
    // The source counts as stopped at once, though its last samples are still to fade out in the
    // next frame.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "second");
    Step(2);
    ExpectSignal(
        3 * perFrame, 3 * perFrame + ramp,
        [&](long long k) { return ToneSample(440.0, 3 * perFrame + k, rate) * Out(k); }, "fading out");
    ExpectSilence(3 * perFrame + ramp, 5 * perFrame, "after the change");
}

TEST_F(AudioSourceTest, StopAndDestroyEndEveryVoice) {
    auto& mixer = world.Service<engine::AudioSystem>().GetMixer();
    auto tone = AudioClip::Tone("tone", 440.0, 1.0);
    AudioSource* stopped = MakeSource(tone);
    stopped->Play();
    stopped->PlayOneShot(tone);
    AudioSource* destroyed = MakeSource(tone);
    destroyed->Play();
    destroyed->PlayOneShot(tone);
    // Two sources with a clip and a one-shot each.
    EXPECT_EQ(mixer.VoiceCount(), 4u);
    stopped->Stop();
    EXPECT_FALSE(stopped->IsPlaying());
    // The count falls without a step, and the other source's two voices are left alone.
    EXPECT_EQ(mixer.VoiceCount(), 2u);
    engine::Object::Destroy(destroyed->GetGameObject());
    Step(1);
    // Looked at after a step, by which time the destroyed object must have taken both its voices
    // with it.
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsOneShotsToo) {
    auto tone = AudioClip::Tone("chime", 440.0, 0.5);
    // No clip at all, so IsPlaying depends on the one-shots alone.
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(tone);
    EXPECT_TRUE(source->IsPlaying()) << "a one-shot counts as playing";
    Step(6);
    source->Pause();
    source->PlayOneShot(tone);  // joins the pause
    Step(6);
    ExpectSignal(
        6 * perFrame, 6 * perFrame + ramp,
        [&](long long k) { return ToneSample(440.0, 6 * perFrame + k, rate) * Out(k); }, "fading into the pause");
    ExpectSilence(6 * perFrame + ramp, 12 * perFrame, "paused, the later one-shot too");
    source->UnPause();
    // The first one-shot played 6 of its 30 frames before the pause and is used up after these 24.
    // The later one has 6 left, and it alone keeps the source playing.
    Step(24);
    EXPECT_TRUE(source->IsPlaying());
    Step(6);
    EXPECT_FALSE(source->IsPlaying()) << "the later one-shot ends 0.5 s after the resume";
}

}  // namespace
