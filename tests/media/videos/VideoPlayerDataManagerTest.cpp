/*
 * Checks what surrounds a video download: whether the device has room, how sizes are written,
 * which toast a failure shows and how an address changes the failure's reason. FreeBytes replaces
 * the storage report, so the manager's answers depend on chosen numbers, while toasts and messages
 * are read back from `log`. The last test leaves the manager out and asks the real file system.
 */
#include "media/videos/VideoPlayerDataManager.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/World.h"
#include "platform/device/StorageStatistics.h"
#include "tests/ui/dialogs/DialogTest.h"

namespace {

constexpr std::uintmax_t kMb = 1048576;

class VideoPlayerDataManagerTest : public testsupport::DialogTest {
protected:
    // Reports a device of 64 GB with the given bytes free; an empty value plays a storage query
    // that failed. The value is captured by copy because the report is asked after this method has
    // returned.
    void FreeBytes(std::optional<std::uintmax_t> available) {
        world.Service<platform::StorageStatistics>().UseReport(
            [available](const std::filesystem::path&) -> std::optional<platform::StorageStatistics::Space> {
                if (!available) return std::nullopt;
                return platform::StorageStatistics::Space{64 * 1024 * kMb, *available};
            });
    }
    VideoPlayerDataManager* Manager() { return VideoPlayerDataManager::Instance(); }
};

TEST_F(VideoPlayerDataManagerTest, ADownloadNeedsAHundredMegabytesFree) {
    // The limit is exact: 100 MB is enough, one byte less is not.
    const std::pair<std::optional<std::uintmax_t>, bool> cases[] = {
        {100 * kMb - 1, true},
        {100 * kMb, false},
        {0, true},
        {std::uintmax_t(1) << 40, false},
        // Storage that cannot be asked does not block the download.
        {std::nullopt, false}};
    for (const auto& [available, full] : cases) {
        FreeBytes(available);
        EXPECT_EQ(Manager()->IsStorageFull(), full) << (available ? *available : 0);
    }
    EXPECT_TRUE(log.Contains("There is not enough space on the device."));
    // This line comes from the first case: one byte short of 100 MB is rounded down to 99.
    EXPECT_TRUE(log.Contains("Free device space: 99(MB)"));
    EXPECT_TRUE(log.Contains("Total device space: 64(GB).0(MB)"));

    // The needed space is a field and can be lowered; with 1 MB required, exactly 1 MB free is
    // again enough.
    Manager()->requiredSpaceInMB = 1;
    FreeBytes(kMb);
    EXPECT_FALSE(Manager()->IsStorageFull());
}

TEST_F(VideoPlayerDataManagerTest, SizesReadInGigabytesAndMegabytesOrMegabytesAlone) {
    // Sizes are cut to whole megabytes, and gigabytes appear from 1024 MB on. The part after the
    // dot is the remaining megabytes, not a decimal fraction: 1536 MB and 5 bytes read as 1 GB and
    // 512 MB.
    const std::pair<std::uintmax_t, const char*> cases[] = {{0, "0(MB)"},
                                                            {kMb - 1, "0(MB)"},
                                                            {1023 * kMb, "1023(MB)"},
                                                            {1024 * kMb, "1(GB).0(MB)"},
                                                            {1536 * kMb + 5, "1(GB).512(MB)"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(VideoPlayerDataManager::SpaceText(bytes), text) << bytes;
}

TEST_F(VideoPlayerDataManagerTest, EachFailureShowsItsOwnToastAndACancelNone) {
    const std::pair<EFailureReason, const char*> cases[] = {
        {EFailureReason::TECHNICAL, "[toast] Technical Issue!"},
        {EFailureReason::STORAGEFULL, "[toast] Storage Full!"},
        {EFailureReason::INTERNETCONNECTION, "[toast] No internet connection"}};
    for (const auto& [reason, line] : cases) {
        // Cleared each time, so a toast found below belongs to this reason and not to an earlier
        // one.
        log.Clear();
        Manager()->CheckForError(reason);
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    log.Clear();
    Manager()->CheckForError(EFailureReason::SELF);
    EXPECT_FALSE(log.Contains("[toast]"));
}

TEST_F(VideoPlayerDataManagerTest, AMediaUrlOfNoKnownVideoTypeIsATechnicalFault) {
    // Only plain names ending in .mp4 or .avi keep the reason passed in. Capital letters, a second
    // dot in the name or no file name at all turn it into TECHNICAL.
    const std::pair<const char*, EFailureReason> cases[] = {
        {"https://cdn.test/v/a.mp4", EFailureReason::INTERNETCONNECTION},
        {"https://cdn.test/v/a.avi", EFailureReason::INTERNETCONNECTION},
        {"https://cdn.test/v/a.webm", EFailureReason::TECHNICAL},
        {"https://cdn.test/v/a.MP4", EFailureReason::TECHNICAL},
        {"https://cdn.test/v/a.b.mp4", EFailureReason::TECHNICAL},
        {"https://cdn.test/v/a.png", EFailureReason::TECHNICAL},
        {"https://cdn.test/v/", EFailureReason::TECHNICAL}};
    for (const auto& [url, reason] : cases) {
        EXPECT_EQ(VideoPlayerDataManager::ReasonFor(url, EFailureReason::INTERNETCONNECTION), reason) << url;
    }
    // For a known type the reason passes through whatever it is, so a cancel stays a cancel.
    EXPECT_EQ(VideoPlayerDataManager::ReasonFor("https://cdn.test/v/a.mp4", EFailureReason::SELF),
              EFailureReason::SELF);
}

TEST(StorageStatisticsTest, TheRealStorageIsAskedFromTheNearestFolderThatExists) {
    testsupport::TempDir dir;
    const auto here = platform::StorageStatistics::Statvfs(dir.Path());
    ASSERT_TRUE(here);
    EXPECT_GT(here->total, 0u);
    EXPECT_LE(here->available, here->total);
    // These folders do not exist. statvfs fails on a missing path, so an answer means the nearest
    // existing parent was asked.
    const auto below = platform::StorageStatistics::Statvfs(dir.Path() / "Save" / "Video");
    ASSERT_TRUE(below);
    // Only the totals are compared, since free space can change between the two calls.
    EXPECT_EQ(below->total, here->total);
}

}  // namespace
