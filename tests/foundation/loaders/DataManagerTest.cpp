/*
 * Runs DataManager against a loopback server and a temporary data folder, and checks both halves
 * of its work: saving downloads to disk and loading saved files into raw images. Place sets up a
 * manager and Finish steps frames until its downloads have ended, well or badly. Results are read
 * from the files on disk, the manager's paths, the server's request log and the app log. Several
 * tests also guard the limits: downloads stay in their own folder, and file names that would lead
 * out of it are refused before a request is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ContentServerTest.h"
#include "LogCapture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/loaders/DataManager.h"

namespace {

namespace fs = std::filesystem;
using contentserver::ContentServer;

// The side tells pictures apart after loading, since the tests compare the texture's width.
std::string Png(int side) {
    auto texture = engine::Texture::Create(side, side);
    const auto bytes = engine::ImageCodec::EncodePng(*texture);
    return std::string(bytes.begin(), bytes.end());
}

// A file that is missing or can't be opened reads as an empty string, so callers that need the
// file to exist must check for that.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DataManagerTest : public testsupport::ContentServerTest {
public:
    void SetUp() override {
        ContentServerTest::SetUp();
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        engine::Log::SetAppLogEnabled(true);
        // Starts hidden, so that seeing it active proves the manager switched it on.
        loadingObject = engine::GameObject::Create("loading");
        loadingObject->SetActive(false);
    }
    void TearDown() override { engine::Log::SetAppLogEnabled(false); }

    // A manager for these URLs with two raw images; it starts on the next frame.
    DataManager* Place(std::vector<std::string> urls) {
        // Fields are set after AddComponent, which works only because the manager reads them when
        // it starts on the next frame; no step may come in between.
        auto* object = engine::GameObject::Create("data manager");
        auto* manager = object->AddComponent<DataManager>();
        manager->URLs = std::move(urls);
        manager->loading = loadingObject;
        // Kept short so that a stalled server ends the download well within the 2,000 steps Finish
        // allows.
        manager->requestOptions.stallTimeout = 0.5;
        for (const char* name : {"first", "second"}) {
            manager->rawImage.emplace_back(engine::GameObject::Create(name)->AddComponent<engine::RawImage>());
        }
        return manager;
    }
    // The first step lets the manager start. Before that nothing is pending, and the wait would
    // end at once without a download having run.
    bool Finish(DataManager* manager) {
        Step();
        return StepUntil([manager] { return manager->PendingDownloads() == 0; }, 2000);
    }
    fs::path Downloads() const { return data.Path() / DataManager::kDownloadFolder; }
    // What a refused name would have written, beside or inside the data folder.
    bool WroteAnything() const {
        // The data folder must be completely empty, so even a download folder created for a
        // refused name counts as a write. This holds only for tests that put nothing there
        // themselves.
        const fs::path parent = data.Path().parent_path();
        return fs::exists(parent / "evil") || fs::exists(parent / "secret") || !fs::is_empty(data.Path());
    }

    engine::GameObject* loadingObject = nullptr;
    testsupport::LogCapture log;
};

TEST_F(DataManagerTest, DownloadsEachUrlIntoTheDataFolderAndShowsThemOnLoadTexture) {
    const std::string small = Png(4), large = Png(8);
    Serve("pics/a.png", small);
    Serve("b.png", large);
    // The saved name is the last part of the URL path: "pics/a.png" becomes a.png, and
    // "b.png?size=8" loses its query.
    auto* manager = Place({Url("pics/a.png"), Url("b.png?size=8")});
    Step();
    EXPECT_TRUE(loadingObject->ActiveSelf()) << "shown while the downloads run";
    ASSERT_TRUE(Finish(manager));
    EXPECT_FALSE(loadingObject->ActiveSelf());
    EXPECT_EQ(manager->pathToSaveImage, Downloads().string());

    EXPECT_EQ(ReadFile(Downloads() / "a.png"), small);
    EXPECT_EQ(ReadFile(Downloads() / "b.png"), large);
    EXPECT_FALSE(fs::exists(data.Path() / "a.png"));
    // Compared as a set, so the order in which the downloads were recorded does not matter.
    const std::set<std::string> saved(manager->paths.begin(), manager->paths.end());
    EXPECT_EQ(saved, (std::set<std::string>{(Downloads() / "a.png").string(), (Downloads() / "b.png").string()}));
    EXPECT_EQ(manager->fetchFromCache, (Downloads() / "b.png").string());
    EXPECT_TRUE(log.Contains("Success"));
    EXPECT_TRUE(log.Contains("Saved Data to: "));

    // LoadTexture pairs paths with raw images by position, so the order is fixed here; widths 4
    // and 8 then show that each image got its own file.
    manager->paths = {(Downloads() / "a.png").string(), (Downloads() / "b.png").string()};
    manager->LoadTexture();
    ASSERT_TRUE(manager->rawImage[0]->GetTexture());
    ASSERT_TRUE(manager->rawImage[1]->GetTexture());
    EXPECT_EQ(manager->rawImage[0]->GetTexture()->Width(), 4);
    EXPECT_EQ(manager->rawImage[1]->GetTexture()->Width(), 8);
    EXPECT_TRUE(log.Contains("Loaded Data from: "));
}

TEST_F(DataManagerTest, DownloadsNamedLikeTheAppsOwnFilesLeaveThemUntouched) {
    auto& prefs = world.Service<engine::PreferenceStore>();
    prefs.SetEncryptedString("token", "kept secret");
    // Saving puts the store's files on disk, so there is something a download of the same name
    // could overwrite.
    ASSERT_TRUE(prefs.Save());
    std::ofstream(data.Path() / "InGameAnalytics.json") << "{\"sessions\":3}";
    const std::vector<std::string> ownFiles = {engine::PreferenceStore::kKeyFileName,
                                               engine::PreferenceStore::kDatabaseName, "InGameAnalytics.json"};
    std::vector<std::string> before, urls;
    for (const std::string& name : ownFiles) {
        before.push_back(ReadFile(data.Path() / name));
        // An empty result could mean a missing file, and comparing two missing files later would
        // prove nothing.
        ASSERT_FALSE(before.back().empty()) << name;
        Serve("remote/" + name, "download of " + name);
        urls.push_back(Url("remote/" + name));
    }

    auto* manager = Place(urls);
    ASSERT_TRUE(Finish(manager));
    for (std::size_t i = 0; i < ownFiles.size(); ++i) {
        SCOPED_TRACE(ownFiles[i]);
        EXPECT_EQ(ReadFile(data.Path() / ownFiles[i]), before[i]);
        EXPECT_EQ(ReadFile(Downloads() / ownFiles[i]), "download of " + ownFiles[i]);
    }
    EXPECT_EQ(manager->paths.size(), ownFiles.size());
    // A new store reads the folder afresh, so the value has to come from the files and not from
    // the memory of the store used above.
    EXPECT_EQ(engine::PreferenceStore(data.Path()).GetEncryptedString("token"), "kept secret");
}

// An error answer and a stall must end alike: logged, nothing pending, no file in either folder
// and the loading object hidden.
TEST_F(DataManagerTest, AFailingOrStallingServerLogsTheErrorAndSavesNothing) {
    const struct {
        const char* name;
        ContentServer::Fault fault;
    } cases[] = {{"missing", ContentServer::Fault::NotFound},
                 {"broken", ContentServer::Fault::ServerError},
                 {"stalled", ContentServer::Fault::Stall}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".png";
        Serve(file, Png(4));
        server.SetFault("/" + file, c.fault);
        // Each case needs its own error line, not the one left by the case before.
        log.Clear();
        auto* manager = Place({Url(file)});
        ASSERT_TRUE(Finish(manager));
        EXPECT_TRUE(log.Contains("Error: "));
        EXPECT_TRUE(manager->paths.empty());
        EXPECT_FALSE(fs::exists(data.Path() / file));
        EXPECT_FALSE(fs::exists(Downloads() / file));
        EXPECT_FALSE(loadingObject->ActiveSelf());
    }
}

TEST_F(DataManagerTest, AnUnreachableServerEndsTheDownloadWithAnError) {
    // Built while the server is still running, so the address is one that answered until Stop().
    const std::string url = Url("gone.png");
    server.Stop();
    auto* manager = Place({url});
    ASSERT_TRUE(Finish(manager));
    EXPECT_TRUE(log.Contains("Error: "));
    EXPECT_TRUE(manager->paths.empty());
}

TEST_F(DataManagerTest, AFileNameThatWouldLeaveTheDataFolderIsRefusedUnrequested) {
    Serve("evil", "x");
    // The escapes stand for characters: %2e is a dot, %2f a slash and %5c a backslash, so
    // "..%2fsecret" means "../secret". A check on the undecoded text would miss these. The last
    // two have no file name at all.
    for (const char* path : {"..", "%2e%2e", "..%2fsecret", "%2e%2e%2fevil", "..%5cevil", "dir/", ""}) {
        SCOPED_TRACE(path);
        server.ClearRequestLog();
        log.Clear();
        auto* manager = Place({Url(path)});
        ASSERT_TRUE(Finish(manager));
        EXPECT_TRUE(log.Contains("Error: refused file name"));
        // The empty request log shows that the name is judged before the download starts, not when
        // the file is saved.
        EXPECT_TRUE(server.RequestLog().empty());
        EXPECT_TRUE(manager->paths.empty());
        EXPECT_FALSE(loadingObject->ActiveSelf());
    }
    EXPECT_FALSE(WroteAnything());
}

// The valid file comes second in both lists. It must not be loaded, which shows that the first bad
// path ends the whole call with an empty result instead of being skipped.
TEST_F(DataManagerTest, LoadImageStopsAtAMissingFolderOrFile) {
    auto* manager = Place({});
    const fs::path good = data.Path() / "good.png";
    const std::string png = Png(4);
    ASSERT_TRUE(DataManager::saveImage(good, std::vector<std::uint8_t>(png.begin(), png.end())));

    EXPECT_TRUE(manager->LoadImage({(data.Path() / "nowhere" / "x.png").string(), good.string()}).empty());
    EXPECT_TRUE(log.Contains("Directory does not exist"));
    EXPECT_TRUE(manager->LoadImage({(data.Path() / "absent.png").string(), good.string()}).empty());
    EXPECT_TRUE(log.Contains("File does not exist"));
    EXPECT_FALSE(manager->rawImage[1]->GetTexture());
}

TEST_F(DataManagerTest, LoadImageReturnsTheLastBytesAndShowsOnlyWhatDecodesWhereThereIsAnImage) {
    auto* manager = Place({});
    const std::string png = Png(4);
    const std::vector<std::uint8_t> pngBytes(png.begin(), png.end());
    const std::vector<std::uint8_t> text = {'n', 'o', 't'};
    ASSERT_TRUE(DataManager::saveImage(data.Path() / "text.png", text));
    ASSERT_TRUE(DataManager::saveImage(data.Path() / "one.png", pngBytes));
    ASSERT_TRUE(DataManager::saveImage(data.Path() / "three.png", pngBytes));

    // Three paths meet two raw images. The text file does not decode, so image 0 stays empty but
    // the call goes on; one.png fills image 1; three.png has no image, yet its bytes are what the
    // call returns.
    const auto last = manager->LoadImage({(data.Path() / "text.png").string(), (data.Path() / "one.png").string(),
                                          (data.Path() / "three.png").string()});
    EXPECT_EQ(last, pngBytes);
    EXPECT_FALSE(manager->rawImage[0]->GetTexture());
    ASSERT_TRUE(manager->rawImage[1]->GetTexture());
    EXPECT_EQ(manager->rawImage[1]->GetTexture()->Width(), 4);
}

TEST_F(DataManagerTest, SaveImageCreatesTheFolderAndReportsAFailedWrite) {
    // Neither PDF nor deep exists yet, so both levels have to be created.
    const fs::path nested = data.Path() / "PDF" / "deep" / "p.png";
    EXPECT_TRUE(DataManager::saveImage(nested, {1, 2, 3}));
    EXPECT_EQ(ReadFile(nested), std::string("\x01\x02\x03"));
    EXPECT_TRUE(log.Contains("Saved Data to: "));
    EXPECT_FALSE(log.Contains((data.Path() / "PDF").string())) << "paths are shown with backslashes";

    // A regular file where the folder should be makes creating the folder fail, whatever rights
    // the test runs with.
    std::ofstream(data.Path() / "blocker") << "a file, not a folder";
    EXPECT_FALSE(DataManager::saveImage(data.Path() / "blocker" / "p.png", {1}));
    EXPECT_TRUE(log.Contains("Failed To Save Data to: "));
    EXPECT_TRUE(fs::is_regular_file(data.Path() / "blocker"));
}

}  // namespace
