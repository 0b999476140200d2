#include "foundation/cache/FileManager.h"

#include <gtest/gtest.h>

#include "ContentServerTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/LocalReachability.h"
#include "platform/Platform.h"

namespace {

struct Outcome {
    std::optional<std::vector<std::string>> list;
    bool completed = false;
    std::optional<EFailureReason> reason;
    std::string failure;
    std::vector<float> progress;
    bool Done() const { return completed || reason; }
};

class FileManagerTest : public testsupport::ContentServerTest {
protected:
    void SetUp() override {
        ContentServerTest::SetUp();
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        Reachability().SetPlatformReachable(true);
        files = FileManager::Instance();
        ASSERT_NE(files, nullptr);
    }
    platform::LocalReachability& Reachability() {
        return dynamic_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }
    engine::GameObject* MakeOwner(const char* name) { return engine::GameObject::Create(name); }

    // Starts GetData; the outcome fills in as frames run.
    void GetData(Outcome& outcome, const engine::Object* owner, std::vector<std::string> urls, bool needData = true) {
        files->GetData([&outcome](const auto& list) { outcome.list = list, outcome.completed = true; }, owner,
                       [&outcome](EFailureReason r, const std::string& text) { outcome.reason = r, outcome.failure = text; },
                       [&outcome](float p) { outcome.progress.push_back(p); }, needData, std::move(urls));
    }

    FileManager* files = nullptr;
};

TEST_F(FileManagerTest, CacheNamesFollowTheWorkedExamples) {
    struct Case {
        const char* url;
        const char* relative;
    };
    constexpr Case kCases[] = {
        {"https://content.example.test/media/rhymes/twinkle_star.mp4", "Video/225064731909588.mp4"},
        {"https://content.example.test/media/rhymes/twinkle_star.mp4?p=A", "Video/225064731909588.mp4"},
        {"https://cdn.test/bq/pebblix/android/json_cdn_new/Version.json", "Data/150804026061374.json"},
        {"https://cdn.test/MainTest.json", "Data/74923342105286.json"},
        {"https://other.test/deep/folder/Localization.json?x=1", "Data/128015535235423.json"},
        {"https://cdn.test/Videos.json", "Data/134612374902521.json"},
        {"https://cdn.test/Stories.json", "Data/52027071951690.json"},
        {"https://cdn.test/PianoMusic.json", "Data/49929009659434.json"},
        {"https://cdn.test/OtherApps.json", "Data/176784599068819.json"},
        {"https://cdn.test/SpeechRecognition.json", "Data/268497076711581.json"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FileManager::GetFilePath(c.url), Utilities::SavePath() / c.relative) << c.url;
    }
    EXPECT_NE(FileManager::GetFilePath("https://a.test/x/clip.mp4"), FileManager::GetFilePath("https://a.test/y/clip.mp4"))
        << "media files are named after the whole URL";
    EXPECT_EQ(FileManager::GetFileName("https://a.test/my%20song.mp3"), "my song");
    EXPECT_EQ(FileManager::GetLocalFileName("https://a.test/x/Version.json"), "Version.json");
}

TEST_F(FileManagerTest, FileTypeIsTheTextBetweenTheFirstTwoDots) {
    struct Case {
        const char* url;
        EFileType type;
    };
    constexpr Case kCases[] = {
        {"https://a.test/clip.mp4", EFileType::Video},
        {"https://a.test/clip.avi", EFileType::Video},
        {"https://a.test/a.b.mp4", EFileType::Invalid},
        {"https://a.test/a.mp4.json", EFileType::Video},
        {"https://a.test/photo.JPG", EFileType::Invalid},
        {"https://a.test/photo.jpeg", EFileType::Invalid},
        {"https://a.test/song.mp3", EFileType::Audio},
        {"https://a.test/song.wav", EFileType::Invalid},
        {"https://a.test/pic.png?name=x.json", EFileType::Image},
        {"https://a.test/pic.jpg#top", EFileType::Image},
        {"https://a.test/Version.json", EFileType::Data},
        {"https://a.test/noextension", EFileType::Invalid},
        {"https://a.test/", EFileType::Invalid},
        {"https://a.test", EFileType::Invalid},
        {"not a url.json", EFileType::Invalid},
        {"", EFileType::Invalid},
        {"file:///srv/content/Version.json", EFileType::Data},
        // Names that decode to a path step are refused, so no path can leave the cache folder.
        {"https://a.test/..%2F..%2Fevil.json", EFileType::Invalid},
        {"https://a.test/x%2Fy.png", EFileType::Invalid},
        {"https://a.test/x%5Cy.png", EFileType::Invalid},
        {"https://a.test/%2E%2E.png", EFileType::Invalid},
        {"https://a.test/clip.mp4%2F..", EFileType::Invalid},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FileManager::GetFileType(c.url), c.type) << c.url;
        if (c.type == EFileType::Invalid) {
            EXPECT_TRUE(FileManager::GetFilePath(c.url).empty()) << c.url;
        }
    }
}

TEST_F(FileManagerTest, BadRequestsFailAtOnceWithoutDownloading) {
    struct Case {
        const char* name;
        std::vector<std::string> urls;
        bool offline;
    };
    const Case kCases[] = {
        {"empty list", {}, false},
        {"only empty entries", {"", ""}, false},
        {"invalid URL", {Url("Version.json"), Url("clip.MP4")}, false},
        {"no network", {Url("Version.json")}, true},
    };
    Serve("Version.json", R"({"ver":1})");
    for (const auto& c : kCases) {
        Reachability().SetPlatformReachable(!c.offline);
        Outcome outcome;
        GetData(outcome, nullptr, c.urls);
        EXPECT_EQ(outcome.reason, EFailureReason::INTERNETCONNECTION) << c.name;
        EXPECT_EQ(outcome.failure, "no internet connection") << c.name;
        EXPECT_TRUE(outcome.progress.empty()) << c.name;
        EXPECT_EQ(files->RunningCount(), 0u) << c.name;
    }
    EXPECT_FALSE(FileManager::IsFileDownloaded(Url("Version.json")));
}

TEST_F(FileManagerTest, ABatchDownloadsReportsEveryFrameAndThenAnswersFromTheCache) {
    Serve("cat/Videos.json", R"({"Rhymes":[]})");
    Serve("cat/Stories.json", R"({"Stories":[]})");
    const std::vector<std::string> urls = {Url("cat/Videos.json"), Url("cat/Stories.json")};
    Outcome outcome;
    GetData(outcome, nullptr, urls);
    ASSERT_EQ(outcome.progress, std::vector<float>{0.0f}) << "the first report comes within the call";
    EXPECT_TRUE(files->IsDownloadInitiated(urls));
    long long frames = 0;
    while (!outcome.Done() && frames < 600) {
        Step();
        ++frames;
        EXPECT_EQ(outcome.progress.size(), static_cast<std::size_t>(frames + 1)) << "one report per frame";
    }
    ASSERT_TRUE(outcome.completed) << outcome.failure;
    for (float p : outcome.progress) {
        EXPECT_EQ(p, static_cast<float>(static_cast<int>(p)));
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 100.0f);
    }
    EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
    EXPECT_EQ(outcome.progress.back(), 100.0f);
    EXPECT_EQ(outcome.list, (std::vector<std::string>{R"({"Rhymes":[]})", R"({"Stories":[]})"}));
    EXPECT_FALSE(files->IsDownloadInitiated(urls));
    EXPECT_TRUE(FileManager::IsFileDownloaded(urls));
    EXPECT_TRUE(FileManager::IsFileDownloaded("https://elsewhere.test/x/Videos.json")) << "same file name";

    Outcome cached;
    GetData(cached, nullptr, urls);
    EXPECT_TRUE(cached.completed) << "answered within the call";
    EXPECT_EQ(cached.progress, std::vector<float>{100.0f});
    EXPECT_EQ(cached.list, outcome.list);

    Outcome noData;
    GetData(noData, nullptr, urls, false);
    EXPECT_TRUE(noData.completed);
    EXPECT_FALSE(noData.list.has_value());

    FileManager::RemoveFile(urls[0]);
    EXPECT_FALSE(FileManager::IsFileDownloaded(urls[0]));
    EXPECT_TRUE(FileManager::IsFileDownloaded(urls[1]));
}

TEST_F(FileManagerTest, AFailingMemberFailsTheWholeBatchOnceAndLeavesNoFile) {
    Serve("ok.json", "{}");
    const std::vector<std::string> urls = {Url("ok.json"), Url("missing.json")};
    Outcome outcome;
    GetData(outcome, nullptr, urls);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.reason, EFailureReason::TECHNICAL);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_FALSE(FileManager::IsFileDownloaded(urls[1]));
    EXPECT_EQ(files->RunningCount(), 0u);

    Serve("missing.json", "[]");
    Outcome retry;
    GetData(retry, nullptr, urls);
    ASSERT_TRUE(StepUntil([&] { return retry.Done(); }));
    EXPECT_EQ(retry.list, (std::vector<std::string>{"{}", "[]"}));
}

TEST_F(FileManagerTest, AnUnreachableServerFailsAsNoConnection) {
    // Port 1 on loopback refuses at once; a dead server ends the same way after the connect time-out.
    Outcome outcome;
    GetData(outcome, nullptr, {"http://127.0.0.1:1/Version.json"});
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    EXPECT_EQ(outcome.reason, EFailureReason::INTERNETCONNECTION);
    EXPECT_FALSE(outcome.failure.empty());
}

TEST_F(FileManagerTest, CallersJoinOneBatchAndAReleasedOwnerHearsNothing) {
    Serve("Localization.json", R"({"Languages":["English"]})");
    const std::vector<std::string> urls = {Url("Localization.json")};
    auto* first = MakeOwner("first");
    auto* second = MakeOwner("second");
    auto* third = MakeOwner("third");
    Outcome a, b, c;
    GetData(a, first, urls);
    GetData(b, second, urls);
    GetData(c, third, urls);
    EXPECT_EQ(files->RunningCount(), 1u) << "one download for all three";
    files->RemoveReference(second);
    const std::size_t secondReports = b.progress.size();
    ASSERT_TRUE(StepUntil([&] { return a.Done() && c.Done(); }));
    EXPECT_EQ(a.list, c.list);
    ASSERT_TRUE(a.list);
    EXPECT_EQ(a.list->at(0), R"({"Languages":["English"]})");
    EXPECT_FALSE(b.Done());
    EXPECT_EQ(b.progress.size(), secondReports);
    EXPECT_TRUE(FileManager::IsFileDownloaded(urls)) << "the file still lands in the cache";
}

TEST_F(FileManagerTest, CancelEndsARunningBatchForItsCallers) {
    Serve("a.json", "{}");
    Serve("b.json", "{}");
    const std::vector<std::string> urls = {Url("a.json"), Url("b.json")};
    EXPECT_FALSE(files->CancelDownload(urls));
    EXPECT_FALSE(files->CancelDownload({}));
    Outcome outcome;
    GetData(outcome, nullptr, urls);
    EXPECT_FALSE(files->CancelDownload({urls[1], urls[0]})) << "another list is another batch";
    EXPECT_TRUE(files->CancelDownload(urls));
    EXPECT_EQ(outcome.reason, EFailureReason::SELF);
    EXPECT_EQ(outcome.failure, "cancelled by user");
    EXPECT_FALSE(files->IsDownloadInitiated(urls));
    const std::size_t reports = outcome.progress.size();
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.progress.size(), reports) << "nothing follows the failure";
}

TEST_F(FileManagerTest, VideosAnswerPathsAndFileUrls) {
    Serve("rhymes/twinkle_star.mp4", "not really a video");
    const std::vector<std::string> urls = {Url("rhymes/twinkle_star.mp4")};
    const std::string path = FileManager::GetFilePath(urls[0]).string();
    std::optional<std::vector<std::string>> downloaded, cached;
    files->GetVideo([&](const auto& list) { downloaded = list; }, nullptr, nullptr, nullptr, true, urls);
    ASSERT_TRUE(StepUntil([&] { return downloaded.has_value(); }));
    EXPECT_EQ(downloaded, std::vector<std::string>{"file://" + path});
    files->GetVideo([&](const auto& list) { cached = list; }, nullptr, nullptr, nullptr, true, urls);
    EXPECT_EQ(cached, std::vector<std::string>{path});
}

}  // namespace
