#pragma once

// Speech recognition: one listening run at a time against a short list of accepted phrases, with partial
// texts while the child speaks, one final text per run, and error texts. Back-ends: pocketsphinx on its own
// thread (PocketsphinxRecognizer) and a scripted double for tests (ScriptedSpeechRecognizer); SpeechSystem
// picks one. Every reply reaches the caller on the main thread, from the world's queue, and no reply of a
// run arrives after StopSpeaking or the next StartSpeaking.
//
// Not here: matching a text against the answers (the speech games do that), storing or sending audio
// (nothing is ever kept), and microphone permissions (platform).

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SpeechRecognizer {
public:
    struct Replies {
        std::function<void(const std::string&)> onFinal;    // one per run that heard something
        std::function<void(const std::string&)> onPartial;  // the best guess so far, while speech goes on
        std::function<void(const std::string&)> onError;    // no model, no microphone, nothing heard
    };

    virtual ~SpeechRecognizer() = default;

    void SetReplies(Replies replies) { replies_ = std::move(replies); }

    // Prepares the recogniser (a back-end may load its model now, off the main thread).
    virtual void StartPlugin() = 0;
    // Opens one listening run that recognises only `phrases`, in `language` ("English", "Spanish").
    virtual void StartSpeaking(const std::vector<std::string>& phrases, const std::string& language) = 0;
    // Ends the open run without a final text; harmless when none is open.
    virtual void StopSpeaking() = 0;
    virtual bool IsListening() const = 0;

protected:
    Replies replies_;
};

}  // namespace engine
