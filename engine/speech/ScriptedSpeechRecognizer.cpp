/*
 * StartSpeaking and StopSpeaking both advance a run number, and a queued reply carries the number
 * current when it was posted, so it is delivered only if neither was called in between.
 */
#include "ScriptedSpeechRecognizer.h"

#include "engine/core/MainThreadQueue.h"

namespace engine {

void ScriptedSpeechRecognizer::StartSpeaking(const std::vector<std::string>& phrases, const std::string& language) {
    calls.push_back("StartSpeaking");
    lastPhrases = phrases;
    lastLanguage = language;
    listening_ = true;
    ++run_;
}

void ScriptedSpeechRecognizer::StopSpeaking() {
    calls.push_back("StopSpeaking");
    listening_ = false;
    ++run_;
}

void ScriptedSpeechRecognizer::Post(Kind kind, const std::string& text) {
    queue_.Post([this, alive = std::weak_ptr<bool>(alive_), kind, text, run = run_] {
        // The weak handle is tested first, since `run_` may only be read while the recogniser
        // exists.
        if (alive.expired() || run != run_) return;
        if (kind != Kind::Partial) listening_ = false;
        const auto handler = kind == Kind::Final     ? replies_.onFinal
                             : kind == Kind::Partial ? replies_.onPartial
                                                     : replies_.onError;
        if (handler) handler(text);
    });
}

}  // namespace engine
