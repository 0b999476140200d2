/*
 * Runs the real mpv backend on files it cannot play and checks the events it reports. Opening only
 * starts the work: failures arrive later through `Poll`, so the tests poll in real time until the
 * wanted event or a time limit. Without a matching event the helper still returns what it saw, and
 * the callers decide by counting.
 */
#include "engine/video/MpvVideoBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "engine/render/Texture.h"

namespace {

using engine::VideoEvent;
using engine::VideoEventType;

// Polls as a frame loop would, in real time, until an event of `type` or the time runs out.
std::vector<VideoEvent> PollUntil(engine::VideoBackend& backend, engine::Texture& frame, VideoEventType type,
                                  std::chrono::seconds limit = std::chrono::seconds(20)) {
    std::vector<VideoEvent> seen;
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // The whole batch is stored before the check below, so events that came together with the
        // wanted one are returned too.
        for (auto& event : backend.Poll(frame)) seen.push_back(event);
        for (const auto& event : seen) {
            if (event.type == type) return seen;
        }
        // Gives the player's own work time to run instead of spinning on the processor.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return seen;
}

int Count(const std::vector<VideoEvent>& events, VideoEventType type) {
    int count = 0;
    for (const auto& event : events) count += event.type == type ? 1 : 0;
    return count;
}

TEST(MpvVideoBackendTest, AFileThatIsNoVideoEndsInANamedErrorAndNeverFinishes) {
    // Declared before the backend, so it is destroyed after it and the folder outlives the
    // player's use of the file.
    testsupport::TempDir dir;
    const auto file = dir.Path() / "broken.mp4";
    std::ofstream(file) << "this is not a video at all";
    engine::MpvVideoBackend backend({.audio = false});
    auto frame = engine::Texture::Create(4, 4);

    // True although the content is no video: the result of `Open` does not tell whether the file
    // can be played.
    ASSERT_TRUE(backend.Open(file.string(), true));
    const auto events = PollUntil(backend, *frame, VideoEventType::Error);
    // Must stop the test on failure, since `back()` below is undefined on an empty list.
    ASSERT_EQ(Count(events, VideoEventType::Error), 1);
    EXPECT_FALSE(events.back().error.empty());
    EXPECT_EQ(Count(events, VideoEventType::FinishedPlaying), 0);
    EXPECT_EQ(Count(events, VideoEventType::FirstFrameReady), 0);
    EXPECT_FALSE(backend.IsPlaying());
    EXPECT_EQ(backend.DurationSeconds(), 0.0);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(MpvVideoBackendTest, AMissingFileIsAnErrorAndClosingReportsNothing) {
    testsupport::TempDir dir;
    engine::MpvVideoBackend backend({.audio = false});
    auto frame = engine::Texture::Create(4, 4);

    ASSERT_TRUE(backend.Open((dir.Path() / "missing.mp4").string(), true));
    EXPECT_EQ(Count(PollUntil(backend, *frame, VideoEventType::Error), VideoEventType::Error), 1);

    // Opening again after an error must work on the same backend.
    ASSERT_TRUE(backend.Open((dir.Path() / "missing.mp4").string(), true));
    backend.Close();
    // No error may arrive after `Close`, so this normally waits out the full second. The list must
    // be empty of every event type, not just errors.
    EXPECT_TRUE(PollUntil(backend, *frame, VideoEventType::Error, std::chrono::seconds(1)).empty());
    EXPECT_FALSE(backend.IsPlaying());
}

}  // namespace
