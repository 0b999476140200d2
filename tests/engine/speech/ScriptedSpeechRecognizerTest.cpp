/*
 * Checks that a scripted phrase reaches its callback only when the queue is drained, and only if
 * its run is still open by then.
 */
#include "engine/speech/ScriptedSpeechRecognizer.h"

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

TEST(ScriptedSpeechRecognizerTest, RepliesComeThroughTheQueueAndNotFromAnEndedRun) {
    MainThreadQueue queue;
    std::vector<std::string> finals;
    auto recognizer = std::make_unique<ScriptedSpeechRecognizer>(queue);
    recognizer->SetReplies({[&finals](const std::string& t) { finals.push_back(t); }, {}, {}});
    recognizer->StartSpeaking({"apple"}, "English");
    recognizer->Hear("apple");
    EXPECT_TRUE(finals.empty()) << "a reply waits for the next frame";
    queue.Drain();
    EXPECT_EQ(finals, std::vector<std::string>{"apple"});

    recognizer->StartSpeaking({"apple"}, "English");
    // This reply is queued while the run is open, but the run stops before the drain, so it must
    // be dropped on delivery.
    recognizer->Hear("too late");
    recognizer->StopSpeaking();
    queue.Drain();
    EXPECT_EQ(finals.size(), 1u);

    recognizer->Hear("after the recogniser went");
    // The queue outlives the recogniser here, so draining it must not touch the destroyed object.
    recognizer.reset();
    queue.Drain();
    EXPECT_EQ(finals.size(), 1u);
}

}  // namespace
}  // namespace engine
