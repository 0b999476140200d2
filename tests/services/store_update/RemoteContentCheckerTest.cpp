/*
 * Checks how a remote notice of the form index|picture|time is judged against the last index the
 * player has seen, and how opening it marks it as seen. The decision is made when the component
 * starts and again on each DownloadAndLoadContent, and it ends in the RemoteContentActive flag.
 * Opening fetches the picture first and stores the new index only once the picture has arrived.
 * Pictures come from a local server, so failures and replaced files can be produced at will.
 */
#include "services/store_update/RemoteContentChecker.h"

#include <gtest/gtest.h>

#include <fstream>

#include "StoreUpdateFixture.h"
#include "TempDir.h"
#include "content_server/ContentServer.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/cache/FileManager.h"

namespace {

using engine::PlayerPrefs;

class RemoteContentCheckerTest : public testsupport::StoreUpdateFixture {
public:
    // A fatal failure here keeps GoogleTest from running the test body, so no test works with a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Start()) << "no free loopback port"; }

    // For example, index 4 with the default time gives "4|", the picture's address, then
    // "|28:23:10".
    static std::string Notice(int index, const std::string& picture = "https://cdn.test/new.png",
                              const std::string& time = "28:23:10") {
        return std::to_string(index) + "|" + picture + "|" + time;
    }
    // Serves a real PNG of that width.
    std::string ServePicture(const std::string& name, int width) {
        // The width serves as the picture's identity: the tests tell an old copy from a new one by
        // it.
        auto texture = engine::Texture::Create(width, 4);
        texture->Fill({200, 40, 40, 255});
        const auto bytes = engine::ImageCodec::EncodePng(*texture);
        // The temporary stream closes at the end of the statement, so the server finds a complete
        // file.
        std::ofstream(served.Path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return server.Url(name);
    }

    testsupport::TempDir served;
    // Declared after the folder it serves: it needs the path when built, and as members are
    // destroyed in reverse order it goes before the folder does.
    contentserver::ContentServer server{served.Path()};
};

TEST_F(RemoteContentCheckerTest, NewContentIsActiveUnlessItIsANeighbourOfTheLastSeenIndex) {
    struct Case {
        int seen;       // the preference "activityIndex"; 0: nothing seen yet
        int announced;  // the notice's content index
        bool before;
        bool after;
    };
    // With 3 seen, 2 and 4 are one step away and leave the flag as it was, which is why a flag
    // already true stays true. 1, 3 and 6 are not and switch it on. With 0 seen, the notice counts
    // as new.
    constexpr Case kCases[] = {
        {0, 2, false, true}, {3, 2, false, false}, {3, 3, false, true}, {3, 4, false, false}, {3, 6, false, true},
        {3, 1, false, true}, {3, 2, true, true},   {3, 4, true, true},  {0, 0, false, true},  {-5, 7, false, true},
    };
    RemoteContentChecker* checker = Place<RemoteContentChecker>("RemoteContentChecker");
    for (const auto& c : kCases) {
        PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, c.seen);
        NewRemoteServices::NEW_CONTENT_DATA = Notice(c.announced, "https://cdn.test/new.png", "12:00:00");
        checker->RemoteContentActive = c.before;
        checker->DownloadAndLoadContent();
        EXPECT_EQ(checker->RemoteContentActive, c.after) << "seen " << c.seen << ", announced " << c.announced;
        EXPECT_EQ(checker->RemoteActivityIndx_Content, c.announced);
        EXPECT_EQ(checker->ActivityIndex_Content, c.seen);
        EXPECT_EQ(checker->contentTime, "12:00:00");
    }
}

TEST_F(RemoteContentCheckerTest, AnEmptyOrUnreadableNoticeAnnouncesNothing) {
    // Each entry breaks the format in its own way: no text, a missing part, an index that is a
    // word, a fraction or empty, and 99999999999, which exceeds the 2147483647 a 32-bit int can
    // hold.
    const char* kNotices[] = {
        "", "2|https://cdn.test/new.png", "two|https://cdn.test/new.png|1:00", "2.5|a|b", "|a|b", "99999999999|a|b"};
    PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, 0);
    // Emptied before the component is placed, because it decides on starting; the loop then begins
    // with the flag off and no time.
    NewRemoteServices::NEW_CONTENT_DATA = "";
    RemoteContentChecker* checker = Place<RemoteContentChecker>("RemoteContentChecker");
    for (const char* notice : kNotices) {
        NewRemoteServices::NEW_CONTENT_DATA = notice;
        checker->DownloadAndLoadContent();
        EXPECT_FALSE(checker->RemoteContentActive) << '"' << notice << '"';
        EXPECT_EQ(checker->contentTime, "") << '"' << notice << '"';
    }
    EXPECT_TRUE(RemoteContentChecker::ReadNotice("2|pic|time|extra").has_value()) << "a fourth part is ignored";
}

TEST_F(RemoteContentCheckerTest, DecidesWhenItStartsAndLogsTheNoticesParts) {
    PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, 0);
    // Index 1 is one step from 0, yet it counts as new, since the neighbour rule does not apply
    // while nothing has been seen.
    NewRemoteServices::NEW_CONTENT_DATA = Notice(1, "https://cdn.test/kite.png", "28:23:10");
    RemoteContentChecker* checker = Place<RemoteContentChecker>("RemoteContentChecker");
    EXPECT_EQ(RemoteContentChecker::instance.Get(), checker);
    EXPECT_TRUE(checker->RemoteContentActive);
    EXPECT_EQ(checker->contentTime, "28:23:10");
    EXPECT_TRUE(log.Contains("https://cdn.test/kite.png"));
    Enter("Splash");
    EXPECT_EQ(RemoteContentChecker::instance.Get(), checker) << "kept across scene loads";
}

TEST_F(RemoteContentCheckerTest, OpeningTheNoticeFetchesThePictureAfreshAndMarksTheContentSeen) {
    const std::string picture = ServePicture("announce.png", 8);
    NewRemoteServices::NEW_CONTENT_DATA = Notice(4, picture);
    // 2 and 4 are two steps apart, so the notice is new.
    PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, 2);
    RemoteContentChecker* checker = Place<RemoteContentChecker>("RemoteContentChecker");
    FileManager* files = FileManager::Instance();

    // An older copy sits in the cache.
    std::optional<int> cachedWidth;
    files->GetImage([&](const auto& list) { cachedWidth = list->front()->Width(); }, nullptr, nullptr, nullptr, true,
                    {picture});
    ASSERT_TRUE(StepUntil([&] { return cachedWidth.has_value(); }));
    // Same name and so the same address, but 16 wide instead of 8: a picture taken from the cache
    // would be recognised by its width.
    ServePicture("announce.png", 16);

    checker->OpenContentUi();
    EXPECT_EQ(checker->RemoteActivityIndx_Content, 4);
    EXPECT_EQ(checker->ActivityIndex_Content, 2);
    EXPECT_EQ(PlayerPrefs::GetInt(RemoteContentChecker::kActivityIndexKey), 2) << "seen only once it has arrived";
    // The stored value is the announced index plus one, 4 + 1 = 5, and not the index itself.
    ASSERT_TRUE(StepUntil([&] { return PlayerPrefs::GetInt(RemoteContentChecker::kActivityIndexKey) == 5; }));
    EXPECT_EQ(FileManager::LoadImageFromCache(picture)->Width(), 16) << "the cached copy was replaced";

    // Reset by hand because a neighbour leaves the flag untouched: 4 is one step from the stored
    // 5, so the new decision must not switch it on.
    checker->RemoteContentActive = false;
    checker->DownloadAndLoadContent();
    EXPECT_FALSE(checker->RemoteContentActive) << "the content just seen is no news";
}

TEST_F(RemoteContentCheckerTest, APictureThatCannotBeHadLeavesTheContentUnseen) {
    struct Case {
        const char* what;
        bool online;
        const char* path;
    };
    // In the offline case the picture does exist on the server, so the connection alone makes it
    // fail.
    const Case kCases[] = {{"offline", false, "present.png"}, {"missing on the server", true, "missing.png"}};
    ServePicture("present.png", 8);
    RemoteContentChecker* checker = Place<RemoteContentChecker>("RemoteContentChecker");
    for (const auto& c : kCases) {
        SetOnline(c.online);
        PlayerPrefs::SetInt(RemoteContentChecker::kActivityIndexKey, 2);
        NewRemoteServices::NEW_CONTENT_DATA = Notice(4, server.Url(c.path));
        checker->OpenContentUi();
        // Waits until the file manager is idle, then two frames more for late callbacks; checking
        // sooner could miss a wrong write of the index.
        ASSERT_TRUE(StepUntil([] { return FileManager::Instance()->RunningCount() == 0; })) << c.what;
        Step(2);
        EXPECT_EQ(PlayerPrefs::GetInt(RemoteContentChecker::kActivityIndexKey), 2) << c.what;
    }
    NewRemoteServices::NEW_CONTENT_DATA = "";
    checker->OpenContentUi();  // nothing to open
    EXPECT_EQ(PlayerPrefs::GetInt(RemoteContentChecker::kActivityIndexKey), 2);
}

}  // namespace
