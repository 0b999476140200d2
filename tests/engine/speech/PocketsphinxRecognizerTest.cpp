/*
 * Runs the recogniser on recorded words or on endless silence and checks which replies come back.
 * Replies travel through the main-thread queue, so nothing reaches the fixture's `heard` until a
 * test drains that queue, which WaitFor does in a loop. A run left alone must end in one final or
 * one error, while a run that is stopped, or whose recogniser is destroyed, must end in neither.
 * The simulated clock's count of pending work is checked as well, since a finished run has to give
 * back its hold on simulated time.
 */
#include "engine/speech/PocketsphinxRecognizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/speech/WavMicrophone.h"
#include "TempDir.h"

namespace engine {
namespace {

const std::filesystem::path kWavs = MERROWIN_SPEECH_WAV_DIR;
const std::vector<std::string> kFruits = {"apple", "apples", "banana", "grapes", "orange", "strawberry"};

// A microphone that hears nothing, for ever.
class SilentMicrophone : public MicrophoneSource {
public:
    bool Open(std::string&) override { return true; }
    // The sleep makes silence arrive at the pace of a real microphone: at 16000 samples a second,
    // a request for 1600 samples takes 100 ms. Without it a run would swallow seconds of silence
    // in an instant and the reading thread would spin.
    int Read(std::int16_t* out, int max) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(max * 1000 / kSampleRate));
        std::fill(out, out + max, std::int16_t(0));
        return max;
    }
    void Close() override {}
};

struct Heard {
    std::vector<std::string> finals, partials, errors;
    // Partials are left out, so a wait for one reply is not ended by a half-heard word.
    std::size_t Count() const { return finals.size() + errors.size(); }
};

class PocketsphinxRecognizerTest : public ::testing::Test {
protected:
    // The settings point at the fixture's clock and the callbacks hold `this`, so a recogniser
    // must not outlive the fixture. Each test keeps it in a local variable, which is gone before
    // the members are.
    std::unique_ptr<PocketsphinxRecognizer> Make(PocketsphinxRecognizer::MicrophoneFactory microphone,
                                                 double maxRunSeconds = 8) {
        PocketsphinxRecognizer::Settings settings;
        settings.microphone = std::move(microphone);
        settings.maxRunSeconds = maxRunSeconds;
        settings.clock = &clock;
        auto recognizer = std::make_unique<PocketsphinxRecognizer>(queue, settings);
        recognizer->SetReplies({[this](const std::string& t) { heard.finals.push_back(t); },
                                [this](const std::string& t) { heard.partials.push_back(t); },
                                [this](const std::string& t) { heard.errors.push_back(t); }});
        recognizer->StartPlugin();
        return recognizer;
    }
    // The full path is copied into the factory, so the caller's string may go away, and every call
    // builds a new microphone that has played nothing yet.
    static PocketsphinxRecognizer::MicrophoneFactory Wav(const std::string& path) {
        return [file = kWavs / path] { return std::make_unique<WavMicrophone>(file, 0); };
    }
    // Drains the queue as the frame loop would, until `count` replies (finals and errors) came.
    void WaitFor(std::size_t count, double seconds = 20) {
        // The deadline runs on the real clock because the audio thread works in real time, while
        // the fixture's clock is simulated. Running out of time is not reported here; the caller's
        // own checks on `heard` then fail.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (heard.Count() < count && std::chrono::steady_clock::now() < end) {
            queue.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    Clock clock{Clock::Mode::Simulated};
    MainThreadQueue queue;
    Heard heard;
};

TEST_F(PocketsphinxRecognizerTest, HearsASpokenItemAmongItsCategorysAnswers) {
    for (const auto& [wav, expected] : {std::pair{"Fruits/Apple.wav", "apple"}, {"Fruits/Banana.wav", "banana"}}) {
        // The fixture serves both turns of the loop. If the apple stayed in `heard`, the second
        // WaitFor(1) would return at once, before the banana was heard.
        heard = {};
        auto recognizer = Make(Wav(wav));
        recognizer->StartSpeaking(kFruits, "English");
        EXPECT_TRUE(recognizer->IsListening());
        EXPECT_EQ(clock.PendingWork(), 1) << "simulated time must wait for the real microphone";
        WaitFor(1);
        ASSERT_EQ(heard.finals, std::vector<std::string>{expected}) << wav;
        EXPECT_TRUE(heard.errors.empty());
        EXPECT_FALSE(recognizer->IsListening());
        EXPECT_EQ(clock.PendingWork(), 0);
    }
}

TEST_F(PocketsphinxRecognizerTest, EachRunEndsInOneErrorWhenItCannotListen) {
    testsupport::TempDir empty;
    struct Case {
        const char* name;
        std::vector<std::string> phrases;
        std::string language;
        std::filesystem::path modelRoot;
        std::string wav;
        std::string error;
    };
    // Each row spoils one thing and keeps the rest good, so the error can only come from that one.
    // In the third row the recording is fine, but digits are not words and "zzxq" is in no
    // dictionary, which leaves no phrase to listen for.
    const Case cases[] = {
        {"no model for the language", kFruits, "Spanish", PocketsphinxRecognizer::kModelRoot, "Fruits/Apple.wav",
         "no speech model for Spanish"},
        {"no model installed", kFruits, "English", empty.Path(), "Fruits/Apple.wav", "no speech model for English"},
        {"no answer in the dictionary",
         {"1", "2", "zzxq"},
         "English",
         PocketsphinxRecognizer::kModelRoot,
         "Fruits/Apple.wav",
         "no answer the recogniser can listen for"},
        {"a missing WAV", kFruits, "English", PocketsphinxRecognizer::kModelRoot, "Fruits/Nothing.wav",
         "not a readable WAV file"},
    };
    for (const Case& c : cases) {
        heard = {};
        PocketsphinxRecognizer::Settings settings;
        settings.modelRoot = c.modelRoot;
        settings.microphone = Wav(c.wav);
        settings.clock = &clock;
        PocketsphinxRecognizer recognizer(queue, settings);
        recognizer.SetReplies({[this](const std::string& t) { heard.finals.push_back(t); },
                               {},
                               [this](const std::string& t) { heard.errors.push_back(t); }});
        recognizer.StartSpeaking(c.phrases, c.language);
        WaitFor(1);
        ASSERT_EQ(heard.errors.size(), 1u) << c.name;
        // Only a part of the message is compared, since it may carry more, such as the name of the
        // WAV file.
        EXPECT_NE(heard.errors[0].find(c.error), std::string::npos) << c.name << ": " << heard.errors[0];
        EXPECT_TRUE(heard.finals.empty()) << c.name;
        EXPECT_EQ(clock.PendingWork(), 0) << c.name;
    }
}

TEST_F(PocketsphinxRecognizerTest, AStoppedRunSendsNothingMoreAndTheNextRunListensAgain) {
    // Declared before the recogniser, so the counter is still alive whenever the factory that
    // refers to it is called.
    int opened = 0;
    auto recognizer = Make([&opened]() -> std::unique_ptr<MicrophoneSource> {
        // The first run hears silence until it is stopped; the second hears the apple.
        if (opened++ == 0) return std::make_unique<SilentMicrophone>();
        return std::make_unique<WavMicrophone>(kWavs / "Fruits/Apple.wav", 0);
    });
    recognizer->StopSpeaking();  // harmless while idle
    recognizer->StartSpeaking(kFruits, "English");
    // Real time has to pass here so that the stop meets a run that is already listening, not one
    // that has barely begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    recognizer->StopSpeaking();
    EXPECT_FALSE(recognizer->IsListening());
    EXPECT_EQ(clock.PendingWork(), 0);
    // This wait is meant to run its full second: no reply should come, and the queue is drained
    // all the while, so a late one would be caught.
    WaitFor(1, 1.0);
    EXPECT_EQ(heard.Count(), 0u) << "nothing arrives from a stopped run";

    recognizer->StartSpeaking(kFruits, "English");
    WaitFor(1);
    EXPECT_EQ(heard.finals, std::vector<std::string>{"apple"});
}

TEST_F(PocketsphinxRecognizerTest, SilenceEndsTheRunAfterItsLongestTimeWithAnError) {
    // The limit of half a second replaces the 8 seconds that Make gives by default, and stays far
    // below the 20 seconds WaitFor allows.
    auto recognizer = Make([] { return std::make_unique<SilentMicrophone>(); }, 0.5);
    recognizer->StartSpeaking(kFruits, "English");
    WaitFor(1);
    EXPECT_EQ(heard.errors, std::vector<std::string>{"nothing was heard"});
    EXPECT_TRUE(heard.finals.empty());
}

TEST_F(PocketsphinxRecognizerTest, GoingWhileARunIsOpenJoinsItsThreadAndDropsItsReplies) {
    auto recognizer = Make([] { return std::make_unique<SilentMicrophone>(); });
    recognizer->StartSpeaking(kFruits, "English");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Destroying the recogniser must end the endless silence by itself, as no StopSpeaking comes
    // first. The clock is checked before the drain, so giving back the pending work may not depend
    // on a queued task.
    recognizer.reset();
    EXPECT_EQ(clock.PendingWork(), 0);
    queue.Drain();
    EXPECT_EQ(heard.Count(), 0u);
}

}  // namespace
}  // namespace engine
