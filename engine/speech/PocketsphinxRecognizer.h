#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MicrophoneSource.h"
#include "SpeechRecognizer.h"

namespace engine {

class Clock;
class MainThreadQueue;

// The on-device recogniser: pocketsphinx with its US English acoustic model, decoding against a JSGF
// grammar of the run's phrases on a thread of its own, which reads the microphone and posts replies to the
// main-thread queue. A run ends by itself when speech stops, when the source runs out or after
// `maxRunSeconds`; its final text is the decoder's best hypothesis.
class PocketsphinxRecognizer : public SpeechRecognizer {
public:
    using MicrophoneFactory = std::function<std::unique_ptr<MicrophoneSource>()>;
    static constexpr const char* kModelRoot = "/usr/share/pocketsphinx/model";

    struct Settings {
        std::filesystem::path modelRoot = kModelRoot;
        MicrophoneFactory microphone;  // the SDL capture device when empty
        double maxRunSeconds = 8;
        // While a run is open, simulated time may not run ahead of real time (the microphone is real).
        Clock* clock = nullptr;
    };

    // The model folder of a language under `root`; empty when the language has none here.
    static std::filesystem::path ModelFolder(const std::filesystem::path& root, const std::string& language);

    PocketsphinxRecognizer(MainThreadQueue& queue, Settings settings);
    ~PocketsphinxRecognizer() override;

    void StartPlugin() override;
    void StartSpeaking(const std::vector<std::string>& phrases, const std::string& language) override;
    void StopSpeaking() override;
    bool IsListening() const override { return main_->listening; }

    // Seconds from the end of the last final run's sound to its final text being posted.
    double LastLatency() const { return main_->lastLatency; }

private:
    struct Command {
        enum class Kind { Plugin, Start, Stop, Quit } kind;
        int run = 0;
        std::vector<std::string> phrases;
        std::string language;
    };
    // What the main thread reads; replies reach it through a weak handle, so a reply posted just before
    // the recogniser went is dropped.
    struct MainState {
        int run = 0;
        bool listening = false;
        bool holdingClock = false;
        double lastLatency = 0;
        Clock* clock = nullptr;
        Replies* replies = nullptr;
        void Hold(bool hold);
    };
    struct Decoder;
    enum class ReplyKind { Final, Partial, Error };

    void Push(Command command);
    bool PendingCommand();
    void Work();
    void Listen(const Command& command);
    Decoder* DecoderFor(const std::string& language, std::string& error);
    void Reply(int run, ReplyKind kind, std::string text, double latency = 0);

    MainThreadQueue& queue_;
    Settings settings_;
    std::shared_ptr<MainState> main_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Command> commands_;
    std::map<std::string, std::unique_ptr<Decoder>> decoders_;  // worker thread only
    std::thread worker_;
};

}  // namespace engine
