#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SpeechRecognizer.h"

namespace engine {

class MainThreadQueue;

// The recogniser double: records every call, and the test says what is heard. Replies go through the
// world's queue as the real back-end's do, and are dropped once the run they belong to has ended.
class ScriptedSpeechRecognizer : public SpeechRecognizer {
public:
    explicit ScriptedSpeechRecognizer(MainThreadQueue& queue) : queue_(queue) {}

    void StartPlugin() override { calls.push_back("StartPlugin"); }
    void StartSpeaking(const std::vector<std::string>& phrases, const std::string& language) override;
    void StopSpeaking() override;
    bool IsListening() const override { return listening_; }

    // Replies of the open run (or of none, to test what arrives between runs).
    void Hear(const std::string& text) { Post(Kind::Final, text); }
    void HearPartial(const std::string& text) { Post(Kind::Partial, text); }
    void Fail(const std::string& text) { Post(Kind::Error, text); }

    std::vector<std::string> calls;        // "StartPlugin", "StartSpeaking", "StopSpeaking"
    std::vector<std::string> lastPhrases;  // of the last StartSpeaking
    std::string lastLanguage;

private:
    enum class Kind { Final, Partial, Error };
    void Post(Kind kind, const std::string& text);

    MainThreadQueue& queue_;
    bool listening_ = false;
    int run_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
