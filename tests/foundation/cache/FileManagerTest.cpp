/*
 * Drives FileManager against a local content server: a list of URLs goes in, and files, images,
 * clips or paths come back through callbacks, either from a download that takes frames or from the
 * cache on disk. The fixture points the cache at a temporary data folder; a test then serves
 * files, starts a request, runs frames until its Outcome is done and looks at the answer and at
 * the folder. Failures of many kinds are provoked, from bad URLs and dead servers to damaged media
 * and a full disk, with the rule that no broken file stays in the cache. The last part covers the
 * limits on cache size, the deletion of old files and the picture gallery.
 */
#include "foundation/cache/FileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ContentServerTest.h"
#include "FailingFileIo.h"
#include "LoopbackListener.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/gallery/Gallery.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"

namespace {

// Reads in binary so that the bytes come back unchanged. A file that cannot be opened gives an
// empty string, so a comparison with expected content also fails for a missing file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The size is all that matters to the callers, so the content is filler. Parent folders are
// created as needed.
void WriteFile(const std::filesystem::path& path, std::size_t bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// A small real PNG: 3 by 2 pixels, red but for a blue bottom-left corner.
std::string SmallPng() {
    auto texture = engine::Texture::Create(3, 2);
    texture->Fill({255, 0, 0, 255});
    texture->SetPixel32(0, 0, {0, 0, 255, 255});
    const auto bytes = engine::ImageCodec::EncodePng(*texture);
    return std::string(bytes.begin(), bytes.end());
}

// Gathers what the callbacks of one request report. The list is optional because a request may
// complete without one, and failures are counted rather than flagged so that a test can tell one
// report from two.
struct Outcome {
    std::optional<std::vector<std::string>> list;
    bool completed = false;
    std::optional<EFailureReason> reason;
    std::string failure;
    int failures = 0;
    std::vector<float> progress;
    // True after either ending, so waiting on it also stops when the request fails; tests then
    // check which of the two it was.
    bool Done() const { return completed || reason; }
};

class FileManagerTest : public testsupport::ContentServerTest {
protected:
    void SetUp() override {
        ContentServerTest::SetUp();
        // The path is set before the FileManager is fetched below, so its cache lies in the
        // temporary folder from the start.
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        // Requests are refused while the network counts as unreachable, so every test starts with
        // it on.
        Reachability().SetPlatformReachable(true);
        files = FileManager::Instance();
        ASSERT_NE(files, nullptr);
    }
    platform::LocalReachability& Reachability() {
        // The cast is to a reference, so a different implementation behind the interface would
        // throw here rather than yield a null pointer.
        return dynamic_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }
    engine::GameObject* MakeOwner(const char* name) { return engine::GameObject::Create(name); }

    // Starts GetData; the outcome fills in as frames run.
    void GetData(Outcome& outcome, const engine::Object* owner, std::vector<std::string> urls, bool needData = true) {
        // The callbacks keep a reference to the outcome and may run many frames later, so it has
        // to outlive the request.
        files->GetData([&outcome](const auto& list) { outcome.list = list, outcome.completed = true; }, owner,
                       [&outcome](EFailureReason r, const std::string& text) {
                           outcome.reason = r, outcome.failure = text, ++outcome.failures;
                       },
                       [&outcome](float p) { outcome.progress.push_back(p); }, needData, std::move(urls));
    }

    // A completion that keeps the list's items and notes that it came.
    template <class T>
    FileManager::Complete<T> Into(Outcome& outcome, std::vector<T>& items) {
        // Items are left as they were when the completion brings no list, so a vector used twice
        // can still hold the textures of an earlier call.
        return [&outcome, &items](const std::optional<std::vector<T>>& list) {
            outcome.completed = true;
            if (list) items = *list;
        };
    }
    FileManager::Failure FailureInto(Outcome& outcome) {
        return [&outcome](EFailureReason r, const std::string& text) {
            outcome.reason = r, outcome.failure = text, ++outcome.failures;
        };
    }
    static std::filesystem::path AudioFile(const char* name) {
        return std::filesystem::path(MERROWIN_AUDIO_TEST_DATA) / name;
    }

    FileManager* files = nullptr;
};

TEST_F(FileManagerTest, CacheNamesFollowTheWorkedExamples) {
    struct Case {
        const char* url;
        const char* relative;
    };
    // The number comes from the part of the URL that identifies the file. The first two rows
    // differ only in their query and share one name. Data files are named after the last path
    // segment alone, whatever the host or folder, while media files use the whole URL.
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
    EXPECT_NE(FileManager::GetFilePath("https://a.test/x/clip.mp4"),
              FileManager::GetFilePath("https://a.test/y/clip.mp4"))
        << "media files are named after the whole URL";
    // One function decodes the name and drops the extension, the other keeps the extension.
    EXPECT_EQ(FileManager::GetFileName("https://a.test/my%20song.mp3"), "my song");
    EXPECT_EQ(FileManager::GetLocalFileName("https://a.test/x/Version.json"), "Version.json");
}

TEST_F(FileManagerTest, FileTypeIsTheTextBetweenTheFirstTwoDots) {
    struct Case {
        const char* url;
        EFileType type;
    };
    // In a.b.mp4 the text between the first two dots is b, which is no known type, while
    // a.mp4.json gives mp4 and so counts as video. Case matters, so JPG is refused. Query and
    // fragment are cut off first: pic.png?name=x.json stays an image.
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
            // An invalid URL gets an empty path, so callers can recognise it and there is no file
            // name to write to.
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
    // The third row mixes a good URL with one whose upper-case extension makes it invalid: a
    // single bad entry refuses the whole list.
    const Case kCases[] = {
        {"empty list", {}, false},
        {"only empty entries", {"", ""}, false},
        {"invalid URL", {Url("Version.json"), Url("clip.MP4")}, false},
        {"no network", {Url("Version.json")}, true},
    };
    // The file really is there, so the offline row fails because of the reachability state and not
    // because the server lacks it.
    Serve("Version.json", R"({"ver":1})");
    for (const auto& c : kCases) {
        Reachability().SetPlatformReachable(!c.offline);
        Outcome outcome;
        GetData(outcome, nullptr, c.urls);
        // All four rows get the same reason and text, so a caller cannot tell a bad list from a
        // missing network by them.
        EXPECT_EQ(outcome.reason, EFailureReason::INTERNETCONNECTION) << c.name;
        EXPECT_EQ(outcome.failure, "no internet connection") << c.name;
        // No progress is reported either, not even the first 0 that a started batch sends.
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
    // The frame limit turns a download that never ends into a failed check instead of an endless
    // loop.
    while (!outcome.Done() && frames < 600) {
        Step();
        ++frames;
        // One report came within the call and one more follows each frame, so after ten frames
        // there are eleven.
        EXPECT_EQ(outcome.progress.size(), static_cast<std::size_t>(frames + 1)) << "one report per frame";
    }
    ASSERT_TRUE(outcome.completed) << outcome.failure;
    for (float p : outcome.progress) {
        // Progress comes as whole percentages: casting to int and back must not change the value.
        EXPECT_EQ(p, static_cast<float>(static_cast<int>(p)));
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 100.0f);
    }
    EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
    EXPECT_EQ(outcome.progress.back(), 100.0f);
    // The contents follow the order of the URLs, not the order in which the downloads finished.
    EXPECT_EQ(outcome.list, (std::vector<std::string>{R"({"Rhymes":[]})", R"({"Stories":[]})"}));
    EXPECT_FALSE(files->IsDownloadInitiated(urls));
    EXPECT_TRUE(FileManager::IsFileDownloaded(urls));
    EXPECT_TRUE(FileManager::IsFileDownloaded("https://elsewhere.test/x/Videos.json")) << "same file name";

    // No frame is run from here on: with every file cached, all callbacks arrive before GetData
    // returns, and the only report is 100.
    Outcome cached;
    GetData(cached, nullptr, urls);
    EXPECT_TRUE(cached.completed) << "answered within the call";
    EXPECT_EQ(cached.progress, std::vector<float>{100.0f});
    EXPECT_EQ(cached.list, outcome.list);

    // With needData false the completion still comes but carries no list, which suits a caller
    // that only wants the files in the cache.
    Outcome noData;
    GetData(noData, nullptr, urls, false);
    EXPECT_TRUE(noData.completed);
    EXPECT_FALSE(noData.list.has_value());

    // Removal goes by URL and leaves the other file of the batch in place.
    FileManager::RemoveFile(urls[0]);
    EXPECT_FALSE(FileManager::IsFileDownloaded(urls[0]));
    EXPECT_TRUE(FileManager::IsFileDownloaded(urls[1]));
}

TEST_F(FileManagerTest, AFailingMemberFailsTheWholeBatchOnceAndIsNotCached) {
    Serve("ok.json", "{}");
    const std::vector<std::string> urls = {Url("ok.json"), Url("missing.json")};
    Outcome outcome;
    GetData(outcome, nullptr, urls);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    // The condition is never true, so this simply runs five more frames in which a second report
    // would show up.
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.reason, EFailureReason::TECHNICAL);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_FALSE(FileManager::IsFileDownloaded(urls[1]));
    EXPECT_EQ(files->RunningCount(), 0u);

    // The same list succeeds once the file exists, so the earlier failure has left nothing behind
    // that blocks a retry.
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
    // This failure has a text, unlike the technical one, where it is empty.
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
    // The owner leaves while the batch is running. Only its callbacks are dropped; the other two
    // callers and the download go on.
    files->RemoveReference(second);
    // The second caller may have had a report before it left, so the test compares with the count
    // at this moment and not with zero.
    const std::size_t secondReports = b.progress.size();
    // Waits for the first and third only, since the second will never be done.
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
    // Nothing is running yet, so there is nothing to cancel and the answer is false, as it is for
    // an empty list.
    EXPECT_FALSE(files->CancelDownload(urls));
    EXPECT_FALSE(files->CancelDownload({}));
    Outcome outcome;
    GetData(outcome, nullptr, urls);
    // A batch is identified by its URLs in their order, so the same two reversed do not match it.
    EXPECT_FALSE(files->CancelDownload({urls[1], urls[0]})) << "another list is another batch";
    EXPECT_TRUE(files->CancelDownload(urls));
    // The failure arrives inside CancelDownload: no frame has run in between.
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
    // Owner, failure and progress callbacks are all left out here, which a request has to accept.
    files->GetVideo([&](const auto& list) { downloaded = list; }, nullptr, nullptr, nullptr, true, urls);
    ASSERT_TRUE(StepUntil([&] { return downloaded.has_value(); }));
    EXPECT_EQ(downloaded, std::vector<std::string>{"file://" + path});
    files->GetVideo([&](const auto& list) { cached = list; }, nullptr, nullptr, nullptr, true, urls);
    EXPECT_EQ(cached, std::vector<std::string>{path});
}

TEST_F(FileManagerTest, ImagesAndClipsCompleteFromRealFilesDownloadedOrCached) {
    Serve("img/pic.png", SmallPng());
    Serve("audio/tone.mp3", ReadFile(AudioFile("tone440_half_second.mp3")));
    const std::vector<std::string> images = {Url("img/pic.png")};
    const std::vector<std::string> clips = {Url("audio/tone.mp3")};

    // The first round downloads, the second finds the files in the cache. Nothing is cleared in
    // between.
    for (const bool cached : {false, true}) {
        Outcome imageOutcome;
        std::vector<FileManager::Texture> textures;
        files->GetImage(Into(imageOutcome, textures), nullptr, FailureInto(imageOutcome), nullptr, true, images);
        EXPECT_EQ(imageOutcome.completed, cached) << "a cached image answers within the call";
        // Returns without waiting in the cached round, so both rounds can share the same checks.
        ASSERT_TRUE(StepUntil([&] { return imageOutcome.Done(); }));
        ASSERT_TRUE(imageOutcome.completed) << imageOutcome.failure;
        ASSERT_EQ(textures.size(), 1u);
        ASSERT_TRUE(textures[0]);
        EXPECT_EQ(textures[0]->Name(), "pic");
        EXPECT_EQ(textures[0]->Width(), 3);
        EXPECT_EQ(textures[0]->Height(), 2);
        EXPECT_EQ(textures[0]->GetPixel32(0, 0).b, 255) << "rows count from the bottom";
        // The opposite corner from the blue pixel, red as the fill. Together the two pixels would
        // reveal a picture turned upside down.
        EXPECT_EQ(textures[0]->GetPixel32(2, 1).r, 255);

        Outcome clipOutcome;
        std::vector<FileManager::Clip> loaded;
        files->GetAudio(Into(clipOutcome, loaded), nullptr, FailureInto(clipOutcome), nullptr, true, clips);
        // The clip is only waited for; unlike the image, it is not expected to be ready within the
        // call, even when cached.
        ASSERT_TRUE(StepUntil([&] { return clipOutcome.Done(); }));
        ASSERT_TRUE(clipOutcome.completed) << clipOutcome.failure;
        ASSERT_EQ(loaded.size(), 1u);
        ASSERT_TRUE(loaded[0]);
        EXPECT_FALSE(loaded[0]->IsEmpty());
        // The image above took its name from the URL, but a clip carries the number under which
        // its file is stored.
        EXPECT_EQ(loaded[0]->Name(), FileManager::GetFilePath(clips[0]).stem().string()) << "named by its cache id";
    }
    // One request for the picture and one for the clip, both from the first round.
    EXPECT_EQ(server.RequestLog().size(), 2u) << "the second round came from the cache";
}

TEST_F(FileManagerTest, DamagedMediaFailsAsATechnicalFault) {
    Serve("broken.png", "not a picture");
    // Longer than 12 bytes: SDL_mixer leaks its reader on shorter input, which is the engine's to handle.
    Serve("broken.mp3", "this is not a sound file, only some words");
    Outcome image, clip;
    std::vector<FileManager::Texture> textures;
    std::vector<FileManager::Clip> clips;
    // Both transfers succeed; it is the decoding that fails, so the reason is technical and not
    // the connection. The two batches run side by side.
    files->GetImage(Into(image, textures), nullptr, FailureInto(image), nullptr, true, {Url("broken.png")});
    files->GetAudio(Into(clip, clips), nullptr, FailureInto(clip), nullptr, true, {Url("broken.mp3")});
    ASSERT_TRUE(StepUntil([&] { return image.Done() && clip.Done(); }));
    for (const Outcome* outcome : {&image, &clip}) {
        EXPECT_FALSE(outcome->completed);
        EXPECT_EQ(outcome->reason, EFailureReason::TECHNICAL);
        EXPECT_EQ(outcome->failure, "");
    }
    // The stored file has to go when it cannot be decoded, or the next request would find it
    // cached and never ask the server again.
    EXPECT_FALSE(FileManager::IsFileDownloaded(Url("broken.png"))) << "an unreadable copy would fail every request";
    EXPECT_FALSE(FileManager::IsFileDownloaded(Url("broken.mp3")));

    // The server now holds a good picture under the same URL, so success below proves that the bad
    // copy was not reused.
    Serve("broken.png", SmallPng());
    Outcome again;
    files->GetImage(Into(again, textures), nullptr, FailureInto(again), nullptr, true, {Url("broken.png")});
    ASSERT_TRUE(StepUntil([&] { return again.Done(); }));
    EXPECT_TRUE(again.completed) << "downloaded anew: " << again.failure;
}

TEST_F(FileManagerTest, AFailedCacheWriteLeavesNoFileAndKeepsTheFormerCopy) {
    // Gets a finished response directly from the HTTP client, because SaveToCache is called by
    // hand here and needs one. No FileManager batch takes part.
    auto fetch = [&](const std::string& url) {
        auto request = world.Service<engine::HttpClient>().Get(url);
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); })) << url;
        EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
        return request;
    };
    struct Case {
        const char* name;
        // The number of bytes the disk accepts before writing fails: 0 fails at the very start, 10
        // leaves a file begun and not finished.
        std::size_t bytesBeforeFailure;
        bool cachedBefore;
    };
    const Case kCases[] = {
        {"clip.mp4", 10, true},
        {"song.mp3", 0, true},
        {"pic.png", 10, true},
        {"fresh.png", 10, false},
    };
    std::vector<std::filesystem::path> cached;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string url = Url(c.name);
        const auto path = FileManager::GetFilePath(url);
        if (c.cachedBefore) {
            // Short and easy to recognise, so the check after the failed write can tell the former
            // content from the 5000 new bytes.
            Serve(c.name, "former copy");
            ASSERT_TRUE(FileManager::SaveToCache(url, *fetch(url)));
            cached.push_back(path);
        }
        Serve(c.name, std::string(5000, 'n'));
        const auto fresh = fetch(url);
        testsupport::FailingFileIo fullDisk(c.bytesBeforeFailure);
        // The failing disk is passed in as the third argument; the call that stored the former
        // copy went without it and wrote normally.
        EXPECT_FALSE(FileManager::SaveToCache(url, *fresh, fullDisk));
        // A failed write changes nothing: a file that was cached still is, and fresh.png, which
        // was not, does not appear.
        EXPECT_EQ(FileManager::IsFileDownloaded(url), c.cachedBefore);
        if (c.cachedBefore) {
            EXPECT_EQ(ReadFile(path), "former copy");
        }
    }
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Utilities::SavePath())) {
        if (entry.is_regular_file()) left.push_back(entry.path());
    }
    // Folders are listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(cached.begin(), cached.end());
    // Exactly the three former copies may be left. A temporary file under any other name would
    // make the lists differ.
    EXPECT_EQ(left, cached) << "no partial or temporary file";
}

TEST_F(FileManagerTest, AServerThatStopsAnsweringEndsAsNoConnection) {
    // The defaults are checked before they are replaced, so a manager created without time-outs
    // would be noticed here.
    EXPECT_DOUBLE_EQ(files->RequestOptions().connectTimeout, engine::HttpOptions::kDefaultConnectTimeout);
    EXPECT_DOUBLE_EQ(files->RequestOptions().stallTimeout, engine::HttpOptions::kDefaultStallTimeout);
    engine::HttpOptions quick;
    // A fraction of a second keeps the three waits short; the test would otherwise sit through the
    // default time-outs.
    quick.connectTimeout = 0.3;
    quick.stallTimeout = 0.3;
    files->SetRequestOptions(quick);

    Serve("slow.json", std::string(4000, ' '));
    server.SetFault("/slow.json", contentserver::ContentServer::Fault::Stall);
    // Connections wait in its backlog: connected, the request sent, never an answer.
    testsupport::LoopbackListener silent;
    ASSERT_NE(silent.Port(), 0);
    // A second server over the same folder, used only for connections that are never completed.
    contentserver::ContentServer hanging{served.Path()};
    ASSERT_TRUE(hanging.Start(0, contentserver::ContentServer::Connect::Hang));
    struct Case {
        const char* name;
        std::string url;
    };
    // One row for each stage at which a server can fall silent: before the answer, in the middle
    // of it, and while connecting. The connect limit covers the last, the stall limit the other
    // two.
    const Case kCases[] = {
        {"accepts and never answers", "http://127.0.0.1:" + std::to_string(silent.Port()) + "/Version.json"},
        {"answer stops half-way", Url("slow.json")},
        {"connection never completes", hanging.Url("Version.json")},
    };
    for (const auto& c : kCases) {
        Outcome outcome;
        GetData(outcome, nullptr, {c.url});
        ASSERT_TRUE(StepUntil([&] { return outcome.Done(); })) << c.name << ": the download hangs";
        EXPECT_FALSE(outcome.completed) << c.name;
        EXPECT_EQ(outcome.reason, EFailureReason::INTERNETCONNECTION) << c.name;
        // The reason is the same as for a refused connection, so only the text shows that time ran
        // out.
        EXPECT_NE(outcome.failure.find("Timed out"), std::string::npos) << c.name << ": " << outcome.failure;
        // In the second row part of the body may have arrived; it must not be kept as a finished
        // file.
        EXPECT_FALSE(FileManager::IsFileDownloaded(c.url)) << c.name;
        EXPECT_EQ(files->RunningCount(), 0u) << c.name;
    }
}

TEST_F(FileManagerTest, AvailableImagesAreOnlyTheCachedOnes) {
    Serve("a.png", SmallPng());
    const std::string cachedUrl = Url("a.png");
    const std::string missingUrl = Url("never.png");
    Outcome first;
    std::vector<FileManager::Texture> ignored;
    files->GetImage(Into(first, ignored), nullptr, FailureInto(first), nullptr, true, {cachedUrl});
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }));
    // Forgets the download just made, so that an empty log later means that the second request
    // never went to the server.
    server.ClearRequestLog();

    Outcome available;
    std::vector<FileManager::Texture> textures;
    // Two of the three entries are not cached and are dropped, so one texture comes back instead
    // of three with gaps.
    files->GetAvailableImage(Into(available, textures), nullptr, FailureInto(available), nullptr, true,
                             {missingUrl, cachedUrl, missingUrl});
    EXPECT_TRUE(available.completed) << "answered within the call";
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0]->Name(), "a");
    EXPECT_TRUE(server.RequestLog().empty());

    // Nothing cached leaves an empty list, which GetImage refuses as it refuses any empty request.
    Outcome none;
    files->GetAvailableImage(Into(none, textures), nullptr, FailureInto(none), nullptr, true, {missingUrl});
    EXPECT_EQ(none.reason, EFailureReason::INTERNETCONNECTION);
    EXPECT_EQ(files->RunningCount(), 0u);
}

TEST_F(FileManagerTest, LocalImagesComeFromTheBuiltInResourcesInOrder) {
    testsupport::TempDir resources;
    // Points the resource lookup at the temporary folder; the 1 replaces a value that may already
    // be set.
    setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1);
    std::filesystem::create_directories(resources.Path() / "Popups");
    std::ofstream(resources.Path() / "Popups" / "Star.png", std::ios::binary) << SmallPng();
    // A real picture outside the resource folder. The third name below climbs up to it, so an
    // empty entry there shows that the path was refused and not merely that no file exists.
    std::ofstream(data.Path() / "Outside.png", std::ios::binary) << SmallPng();

    std::optional<std::vector<FileManager::Texture>> list;
    bool failed = false;
    FileManager::GetLocalImage([&](const auto& l) { list = l; }, [&](EFailureReason) { failed = true; },
                               {"Popups/Missing", "Popups/Star", "../" + data.Path().filename().string() + "/Outside"});
    // Cleared before the checks, because a failing ASSERT leaves the test at once and the variable
    // would stay set for later tests.
    unsetenv("MERROWIN_RESOURCES");
    EXPECT_FALSE(failed);
    ASSERT_TRUE(list);
    // The list keeps one entry per name, in order, so callers can match results by position.
    // Missing pictures do not count as a failure of the request.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_FALSE(list->at(0)) << "an absent resource is an empty entry";
    ASSERT_TRUE(list->at(1));
    EXPECT_EQ(list->at(1)->Width(), 3);
    EXPECT_FALSE(list->at(2)) << "a path out of the resource folder finds nothing";
}

// Adds files of chosen size and age to the fixture, so that the size limits can be tested without
// downloads.
class FileManagerSpaceTest : public FileManagerTest {
protected:
    std::filesystem::path ImageFolder() const { return Utilities::SavePath() / "Image"; }
    // Writes a file read last at `second` (UTC seconds).
    std::filesystem::path WriteRead(const char* name, std::size_t bytes, long second) {
        const auto path = ImageFolder() / name;
        WriteFile(path, bytes);
        // The first entry is the access time and the second the modification time. Both are set,
        // since creating the file has just stamped it with the present.
        const timespec times[2] = {{second, 0}, {second, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    }
    // The limits are far larger than a test could write, so the tests keep the files small and
    // claim a huge incoming size instead.
    static constexpr std::uintmax_t kImageLimitBytes = std::uintmax_t{1} << 40;  // 1048576 MiB
};

TEST_F(FileManagerSpaceTest, FolderSizesCountEveryFileBelowInMebibytes) {
    EXPECT_EQ(FileManager::GetDirectorySizeInMb(ImageFolder()), 0.0) << "no cache root yet";
    // 1048576 bytes are 1 MiB and the nested 524288 are half of one, together 1.5. A folder that
    // does not exist counts as 0 rather than as an error.
    WriteFile(ImageFolder() / "a.png", 1048576);
    WriteFile(ImageFolder() / "deeper" / "b.png", 524288);
    EXPECT_DOUBLE_EQ(FileManager::GetDirectorySizeInMb(ImageFolder()), 1.5);
    EXPECT_DOUBLE_EQ(FileManager::GetDirectorySizeInMb(Utilities::SavePath()), 1.5);
    EXPECT_EQ(FileManager::GetDirectorySizeInMb(Utilities::SavePath() / "Absent"), 0.0);
}

TEST_F(FileManagerSpaceTest, TheCacheIsFullWhenTheIncomingFileReachesTheTypesLimit) {
    // With 1000 bytes stored, an incoming limit minus 1001 adds up to one byte below the limit and
    // fits, while limit minus 1000 reaches it exactly and counts as full.
    WriteFile(ImageFolder() / "a.png", 1000);
    struct Case {
        EFileType type;
        std::uintmax_t incoming;
        bool full;
    };
    constexpr std::uintmax_t kDataLimitBytes = std::uintmax_t{1} << 38;  // 262144 MiB
    // Each type is measured on its own: the picture does not count against Video, which still has
    // room one byte below its limit. Invalid has a limit of 0, so it is full even with nothing
    // coming in.
    const Case kCases[] = {
        {EFileType::Image, 0, false},
        {EFileType::Image, kImageLimitBytes - 1001, false},
        {EFileType::Image, kImageLimitBytes - 1000, true},
        {EFileType::Video, kImageLimitBytes - 1, false},
        {EFileType::Audio, kImageLimitBytes, true},
        {EFileType::Data, kDataLimitBytes - 1, false},
        {EFileType::Data, kDataLimitBytes, true},
        {EFileType::Invalid, 0, true},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FileManager::IsCacheFull(c.type, c.incoming), c.full)
            << EnumEntries<EFileType>::ByValue(c.type)->name << " + " << c.incoming;
    }
}

TEST_F(FileManagerSpaceTest, MakingSpaceDeletesTheLeastRecentlyReadFilesUntilTheFileFits) {
    // The files are written in a different order from their read times, so deleting by order of
    // creation would remove the wrong ones.
    const auto newest = WriteRead("newest.png", 1000, 3000);
    const auto oldest = WriteRead("oldest.png", 1000, 1000);
    const auto middle = WriteRead("middle.png", 1000, 2000);
    WriteFile(ImageFolder() / "sub" / "kept.png", 10);  // only files directly in the folder are candidates

    FileManager::MakeSpaceForFile(EFileType::Image, 0);
    EXPECT_TRUE(std::filesystem::exists(oldest)) << "nothing goes while the cache has room";

    // Full by 1.5 files' worth of bytes: the two least recently read go, the newest stays.
    FileManager::MakeSpaceForFile(EFileType::Image, kImageLimitBytes - 3010 + 1500);
    EXPECT_FALSE(std::filesystem::exists(oldest));
    EXPECT_FALSE(std::filesystem::exists(middle));
    EXPECT_TRUE(std::filesystem::exists(newest));
    EXPECT_TRUE(std::filesystem::exists(ImageFolder() / "sub" / "kept.png"));

    // Invalid has no folder of its own: a folder of that name is left alone although its limit is 0.
    WriteFile(Utilities::SavePath() / "Invalid" / "x.bin", 10);
    FileManager::MakeSpaceForFile(EFileType::Invalid, 0);
    EXPECT_TRUE(std::filesystem::exists(Utilities::SavePath() / "Invalid" / "x.bin"));
    FileManager::MakeSpaceForFile(EFileType::Video, kImageLimitBytes);  // no Video folder: nothing to do
}

TEST_F(FileManagerTest, PicturesGoToTheGallerysAlbumAndNeverOutsideIt) {
    testsupport::TempDir pictures;
    platform::PlatformSettings settings;
    settings.picturesFolder = pictures.Path() / "Pictures";
    // Replaces the gallery service with one that writes below the temporary folder, so no real
    // picture folder is touched.
    world.Service<platform::Platform>().Use(std::make_unique<platform::Gallery>(world, settings));
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};

    FileManager::SaveImageToGallery("drawing", jpeg);
    // A name that climbs out of the album and an empty one are both refused without an exception.
    FileManager::SaveImageToGallery("../escape", jpeg);
    FileManager::SaveImageToGallery("", jpeg);
    // A frame is run before the result is read, so the check does not depend on the picture being
    // written within the call.
    Step();
    EXPECT_EQ(ReadFile(settings.picturesFolder / "LunaBell" / "drawing.jpg"), std::string(jpeg.begin(), jpeg.end()));
    std::size_t count = 0;
    // Searches the whole temporary folder and not just the album, so a file that ended up one
    // level higher would be counted too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures.Path())) {
        if (entry.is_regular_file()) ++count;
    }
    EXPECT_EQ(count, 1u) << "the refused names wrote nothing";
}

}  // namespace
