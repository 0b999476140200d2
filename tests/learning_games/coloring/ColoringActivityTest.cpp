// The colouring book played through the finger: tap to fill, the palette, the page arrows, the save to the
// gallery (only a confirmed write flies and says "saved") and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalSaveData.h"
#include "learning_games/coloring/ColorPrefab.h"
#include "learning_games/coloring/ColoringActivityTable.h"
#include "learning_games/coloring/ColoringActivityManager.h"
#include "learning_games/coloring/ColoringActivityScene.h"
#include "learning_games/coloring/ColoringData.h"
#include "platform/Platform.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/drag/UIDraggable.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

using engine::Color32;
using Manager = ColoringActivityManager;
using Data = ColoringActivityTable;

// Each test plays the colouring scene through taps and stepped time, then checks what is left
// behind: the manager's pixel array, its shown texture, log lines, the toast and files on disk.
// The fixture registers the scenes it needs and points the gallery at a temporary folder. A test
// then opens the book with made-up pages and waits for the opening fade before it taps. Static
// state such as the page index, the picked colour and the drag flag is read directly, so counters
// are compared with a value noted earlier. Plain tests at both ends cover the pure helper
// functions without a scene.
constexpr int kW = Data::kWidth;
constexpr int kH = Data::kHeight;
constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kLine{0, 0, 0, 255};

// A page split by a black line four pixels wide at `column`, so each picture is told apart by its line.
std::shared_ptr<const engine::Texture> SplitPage(int column) {
    auto page = engine::Texture::Create(kW, kH, "split" + std::to_string(column));
    page->Fill(kClear);
    // For column 300 the line covers 300 to 303 from bottom to top, so 299 and 304 are the nearest
    // clear pixels on either side and no fill can pass round the line.
    for (int y = 0; y < kH; ++y)
        for (int x = column; x < column + 4; ++x) page->SetPixel32(x, y, kLine);
    return page;
}

// Page n has its line at 300 + 100 * n, which lets a test tell pages apart by one pixel. Eight
// pages is the limit: the eighth line covers 1000 to 1003, while a ninth at 1100 would lie beyond
// a width of 1024.
std::shared_ptr<ColoringData> Pages(int count) {
    auto data = std::make_shared<ColoringData>();
    for (int n = 0; n < count; ++n) data->colouringImages.push_back(SplitPage(300 + 100 * n));
    data->colorPalette.assign(std::begin(Data::kPalette), std::end(Data::kPalette));
    // A half-clear red square in the bottom-right corner.
    auto mark = engine::Texture::Create(kW, kH, "mark");
    mark->Fill(kClear);
    // Covers columns 900 to 931 and rows 20 to 51, right of the lines the tests use, so on a saved
    // page it lies over an area that was not coloured.
    for (int y = 20; y < 52; ++y)
        for (int x = 900; x < 932; ++x) mark->SetPixel32(x, y, {255, 0, 0, 128});
    data->WaterMarkTexture = mark;
    return data;
}

class ColoringActivityTest : public testsupport::DialogTest {
protected:
    ColoringActivityTest() {
        engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
        engine::SceneRegistry::Register("ActivitySelection", [] { engine::GameObject::Create("Selection"); });
        world.Service<engine::EventSystem>();
        // tempPictures is declared at the end of the class but is already built here, because
        // members are constructed before the constructor's body runs.
        UsePictures(tempPictures.Path());
    }
    // The flag is static and would outlive the test that sets it; the next test's taps would then
    // be ignored.
    ~ColoringActivityTest() override { UIDraggable::IsDragging = false; }

    // Can be called again in the middle of a test: it installs a new gallery on the given folder,
    // and later saves go there.
    void UsePictures(const std::filesystem::path& folder) {
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        settings.picturesFolder = folder;
        world.Service<platform::Platform>().Use(std::make_unique<platform::Gallery>(world, settings));
    }
    void Open(int pictures) {
        // The builder keeps the shared data, so the pages stay alive and a second visit to the
        // scene is built from the same pictures.
        engine::SceneRegistry::Register(ColoringActivityScene::kName,
                                        [data = Pages(pictures)] { ColoringActivityScene::Build(data); });
        Enter(ColoringActivityScene::kName);
        Seconds(1.5);  // the first picture faded in, the first pick's click played
        ASSERT_NE(manager(), nullptr);
    }
    Manager* manager() { return Manager::ColorActivity.Get(); }
    // Rows are stored one after another from the bottom, so (x, y) sits at y * kW + x. There is no
    // range check; x and y must lie inside the picture.
    Color32 At(int x, int y) { return manager()->Colors[static_cast<std::size_t>(y * kW + x)]; }
    // The screen point of a picture pixel, through the buffer that shows it.
    engine::Vector2 ScreenOf(int x, int y) {
        // The half pixel aims at the centre, so rounding cannot slip into a neighbour when the tap
        // is truncated back. On a rectangle 840 wide, pixel 100 gives 100.5 * 840 / 1024 = 82.44,
        // which maps back to 100.5 and so to 100.
        const engine::Rect r = engine::RectTransform::Of(manager()->Buffer1->GetGameObject())->WorldRect();
        return {r.x + (x + 0.5f) * r.width / kW, r.y + (y + 0.5f) * r.height / kH};
    }
    void TapPixel(int x, int y) {
        Tap(ScreenOf(x, y));
        Step();
    }
    void PressButton(const char* name) {
        // A hidden button is not found, so after a page turn some time must pass before an arrow
        // can be pressed again.
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
        Step();
    }
    int Plays(const std::string& tag) const {
        const std::string line = "Currently Playing audio Name : " + tag;
        // Counts over the whole log since the test began, and matches by substring: a tag that is
        // the start of another tag would count both.
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
    std::vector<std::filesystem::path> SavedFiles() const {
        std::vector<std::filesystem::path> files;
        // Iterating a folder that does not exist would throw, so a missing folder counts as no
        // files. The walk is recursive because the gallery saves into a subfolder named after the
        // product.
        if (!std::filesystem::exists(tempPictures.Path())) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tempPictures.Path()))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
    std::string Toast() { return UIToastNotification::Instance()->CurrentText(); }

    testsupport::TempDir tempPictures;
};

TEST(ColoringTapMapping, MapsTheRectangleOntoThePictureAndHoldsTapsInsideIt) {
    // The rectangle is centred on the origin, so a tap is shifted by 420 and scaled by 1024 / 840:
    // x = 0 gives 512, x = 419.9 gives 1023.9 and truncates to 1023, and x = 420 gives 1024, which
    // has to be held at 1023.
    const engine::Rect rect{-420, -315, 840, 630};
    struct Case {
        engine::Vector2 local;
        Manager::PixelPoint pixel;
    } cases[] = {
        {{-420, -315}, {0, 0}},           // bottom-left corner
        {{0, 0}, {512, 384}},             // the middle
        {{419.9f, 314.9f}, {1023, 767}},  // just inside the top-right corner
        {{420, 315}, {1023, 767}},        // the far edge itself is held inside
        {{-500, 400}, {0, 767}},          // outside: clamped
        {{-419.6f, -314.6f}, {0, 0}},     // a fraction of a pixel truncates
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager::TapToPixel(rect, c.local, kW, kH), c.pixel) << c.local.x << ", " << c.local.y;
    // There is no width to divide by here, so the mapping has to answer with the first pixel.
    EXPECT_EQ(Manager::TapToPixel({0, 0, 0, 0}, {5, 5}, kW, kH), (Manager::PixelPoint{0, 0})) << "an empty rectangle";
}

TEST(ColoringSavedName, IsTheProductAndTheUtcTicks) {
    EXPECT_EQ(Manager::SavedFileName("Merrowin", 0), "Merrowin_621355968000000000.jpg");
    // The two cases fix the offset and the scale: each unit of the argument adds ten ticks, so
    // 1,700,000,000,000,000 adds 17,000,000,000,000,000 to the number given for zero.
    EXPECT_EQ(Manager::SavedFileName("Merrowin", 1'700'000'000'000'000), "Merrowin_638355968000000000.jpg");
}

TEST_F(ColoringActivityTest, ATapFillsTheEnclosedAreaInThePickedColourOnly) {
    Open(1);
    const Color32 fifth = Data::kPalette[Data::kStartColour];
    ASSERT_EQ(ColorPrefab::CurrentColor, fifth) << "the fifth bucket is picked at start";
    TapPixel(100, 400);
    // These two pixels are opposite corners of the area left of the line, far from the tap, so
    // both hold the colour only if the fill spread all the way.
    EXPECT_EQ(At(0, 0), fifth);
    EXPECT_EQ(At(299, 767), fifth);
    EXPECT_EQ(At(304, 10), kClear) << "the far side of the line";
    EXPECT_EQ(At(301, 10), kLine);
    EXPECT_EQ(manager()->Buffer1->GetTexture(), manager()->Duplicate);
    EXPECT_EQ(manager()->Duplicate->GetPixel32(0, 0), fifth) << "the shown picture took the fill";
    EXPECT_EQ(Plays(Data::kColourTag), 1);
}

TEST_F(ColoringActivityTest, TapsOnALineOrWhileThePictureIsDraggedFillNothing) {
    Open(1);
    const std::vector<Color32> before = manager()->Colors;
    TapPixel(301, 300);
    EXPECT_EQ(manager()->Colors, before) << "a line pixel";
    EXPECT_EQ(Plays(Data::kColourTag), 1) << "the colour sound still plays";
    // The drag is checked before the sound: a tap on a line is still heard and fills nothing,
    // while a tap during a drag leaves the count at 1.
    UIDraggable::IsDragging = true;
    TapPixel(100, 300);
    EXPECT_EQ(manager()->Colors, before) << "a tap while the picture is dragged";
    EXPECT_EQ(Plays(Data::kColourTag), 1);
}

TEST_F(ColoringActivityTest, TheOpeningPickClicksASecondLater) {
    // Registered by hand because Open waits 1.5 seconds, which would already be past the click
    // this test has to catch between 0.8 and 1.2 seconds.
    engine::SceneRegistry::Register(ColoringActivityScene::kName, [] { ColoringActivityScene::Build(Pages(1)); });
    Enter(ColoringActivityScene::kName);
    Seconds(0.8);
    EXPECT_EQ(Plays(Data::kClickTag), 0);
    Seconds(0.4);
    EXPECT_EQ(Plays(Data::kClickTag), 1);
}

TEST_F(ColoringActivityTest, BucketsAreNamedByColourAndEachPickRecolours) {
    Open(1);
    ASSERT_EQ(manager()->TempDataObj.size(), std::size(Data::kPalette));
    // The object's name is the colour's text, and this is how the presses below find their bucket.
    EXPECT_EQ(manager()->TempDataObj[0]->GetGameObject()->Name(), "RGBA(230, 40, 45, 255)");
    EXPECT_EQ(Plays(Data::kClickTag), 1) << "the first pick clicks after a second";
    EXPECT_TRUE(manager()->TempDataObj[Data::kStartColour]->IsBouncing());

    PressButton("RGBA(255, 215, 40, 255)");
    // One more frame, since the click of a later pick is played on the frame after it.
    Step();
    EXPECT_EQ(ColorPrefab::CurrentColor, (Color32{255, 215, 40, 255}));
    EXPECT_GT(Plays(Data::kClickTag), 1) << "later picks click on the next frame";
    EXPECT_FALSE(manager()->TempDataObj[Data::kStartColour]->IsBouncing()) << "only the picked bucket bounces";
    TapPixel(10, 10);
    TapPixel(10, 10);
    EXPECT_EQ(At(10, 10), (Color32{255, 215, 40, 255})) << "the same colour again changes nothing";
    PressButton("RGBA(230, 40, 45, 255)");
    // The seed is now opaque paint, so the fill follows pixels of that same colour. Reading (200,
    // 700) afterwards shows that the change went beyond the tapped pixel.
    TapPixel(10, 10);
    EXPECT_EQ(At(200, 700), (Color32{230, 40, 45, 255})) << "a coloured area recolours whole";
}

TEST_F(ColoringActivityTest, ArrowsFollowThePageAndEachPageStartsFresh) {
    Open(3);
    // Taken once and used on every page, so the arrows have to remain the same objects across page
    // turns.
    auto* prev = manager()->ArrowPrev.Get();
    auto* next = manager()->ArrowNext.Get();
    // The walk goes 0, 1, 2, 1, 0, so it meets both ends and comes back to pages that were
    // coloured when they were left.
    struct Page {
        const char* press;  // nullptr: the opening page
        int index;
        bool prevOn;
        bool nextOn;
    } steps[] = {
        {nullptr, 0, false, true},    {"ArrowNext", 1, true, true},  {"ArrowNext", 2, true, false},
        {"ArrowPrev", 1, true, true}, {"ArrowPrev", 0, false, true},
    };
    for (const auto& s : steps) {
        if (s.press) {
            TapPixel(10, 10);  // colour the page being left
            PressButton(s.press);
            Seconds(1);
        }
        EXPECT_EQ(Manager::ImageIndex, s.index) << (s.press ? s.press : "start");
        EXPECT_EQ(prev->IsInteractable(), s.prevOn) << s.index;
        EXPECT_EQ(next->IsInteractable(), s.nextOn) << s.index;
        EXPECT_EQ(At(10, 10), kClear) << "page " << s.index << " starts uncoloured";
        EXPECT_EQ(At(300 + 100 * s.index, 10), kLine) << "page " << s.index << " shows its own picture";
        // An index below kW lies in row 0, so the column alone is enough. The outline flags must
        // belong to the new page too, or fills would stop at the old page's line.
        EXPECT_TRUE(manager()->OutLine()[300 + 100 * s.index]);
        EXPECT_FALSE(manager()->OutLine()[10]);
    }
}

TEST_F(ColoringActivityTest, WithOnePictureNextShowsItAgainFreshAndUnzoomed) {
    Open(1);
    EXPECT_FALSE(manager()->ArrowPrev->IsInteractable());
    // A single picture is the exception to the rule for the last page: Next stays on and turns to
    // the same picture, whereas the last of three pages switches it off.
    EXPECT_TRUE(manager()->ArrowNext->IsInteractable());
    TapPixel(10, 10);
    ASSERT_NE(At(10, 10), kClear);
    // A pinch zoom left the page larger than its paper.
    auto* page = engine::RectTransform::Of(engine::GameObject::Find("Page"));
    page->SetOffsetMin({-80, -60});
    page->SetOffsetMax({80, 60});
    PressButton("ArrowNext");
    Seconds(1);
    EXPECT_EQ(Manager::ImageIndex, 0);
    EXPECT_EQ(At(10, 10), kClear);
    EXPECT_EQ(page->OffsetMin(), (engine::Vector2{0, 0})) << "a page turn undoes the zoom";
    EXPECT_EQ(page->OffsetMax(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(manager()->ArrowPrev->IsInteractable());
    EXPECT_TRUE(manager()->ArrowNext->IsInteractable());
}

TEST_F(ColoringActivityTest, ASavedPictureIsWhiteWhereUncolouredFliesAndSaysSo) {
    Open(1);
    TapPixel(10, 10);
    PressButton("ScreenshotButton");
    // Checked right after the press, so the whitening is already in the manager's own pixels
    // before the picture flies. Column 600 is right of the line and was never tapped.
    EXPECT_EQ(At(600, 10), (Color32{255, 255, 255, 255})) << "the clear areas turn white";
    EXPECT_EQ(At(10, 10), Data::kPalette[Data::kStartColour]);
    Seconds(0.5);
    EXPECT_NE(engine::GameObject::Find("Snapshot"), nullptr) << "the picture flies to the gallery icon";
    Seconds(1.5);
    EXPECT_EQ(engine::GameObject::Find("Snapshot"), nullptr);
    EXPECT_EQ(Toast(), Data::kSavedText);
    const auto files = SavedFiles();
    ASSERT_EQ(files.size(), 1u);
    // The folder is the product's name, and the file name starts with the same name and an
    // underscore, as SavedFileName builds it.
    EXPECT_EQ(files[0].parent_path().filename(), Manager::ProductName());
    EXPECT_TRUE(files[0].filename().string().starts_with(Manager::ProductName() + "_"));
    EXPECT_EQ(files[0].extension(), ".jpg");
    const auto saved = engine::ImageCodec::LoadFile(files[0]);
    ASSERT_NE(saved, nullptr) << "a JPEG";
    ASSERT_EQ(saved->Width(), kW);
    // JPEG loses detail, so an exact match cannot be expected; the three channel differences
    // together must stay below 40. The channels widen to int before the subtraction, so a negative
    // difference does not wrap.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
    };
    EXPECT_TRUE(near(saved->GetPixel32(10, 10), Data::kPalette[Data::kStartColour])) << "the colouring";
    EXPECT_TRUE(near(saved->GetPixel32(600, 10), {255, 255, 255, 255})) << "white where nothing was coloured";
    // Red at alpha 128 over white keeps red at 255 and leaves green and blue at about 255 * 127 /
    // 255 = 127. The pixel is near the middle of the mark, away from the blur JPEG leaves at
    // edges.
    EXPECT_TRUE(near(saved->GetPixel32(915, 35), {255, 128, 128, 255})) << "the half-clear red watermark over white";
}

TEST_F(ColoringActivityTest, AFailedGalleryWriteNeitherFliesNorSaysSaved) {
    const auto blocked = tempPictures.Path() / "not-a-folder";
    // The temporary stream closes at the end of the statement, so the file exists before the
    // gallery is pointed at it. No folder can be made below a regular file, which forces the write
    // to fail.
    std::ofstream(blocked) << "a file where the album's folder should go";
    UsePictures(blocked);
    Open(1);
    PressButton("ScreenshotButton");
    bool flew = false;
    // Looks on every frame, because a snapshot that flew and vanished would be missed by a single
    // look at the end.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        flew = flew || engine::GameObject::Find("Snapshot") != nullptr;
    }
    EXPECT_FALSE(flew);
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(log.Contains("the gallery did not save the picture"));

    // The gallery is swapped under the open scene, so this also shows that a failed save leaves
    // the button usable.
    UsePictures(tempPictures.Path() / "Pictures");
    PressButton("ScreenshotButton");
    Seconds(2);
    EXPECT_EQ(Toast(), Data::kSavedText) << "a later save that works goes through";
}

TEST_F(ColoringActivityTest, WithoutStoragePermissionOnlyTheDialogShows) {
    // Scripts the refusal before the button is pressed, so the request is answered with no.
    world.Service<platform::Platform>().Get<platform::RuntimePermissions>().Script(Data::kPermission, false);
    Open(1);
    const std::vector<Color32> before = manager()->Colors;
    PressButton("ScreenshotButton");
    Seconds(2);
    EXPECT_TRUE(log.Contains("[dialog] Please grant storage permission to save screenshot."));
    // Permission has to be settled before the clear areas are whitened, otherwise a refused save
    // would still alter the page.
    EXPECT_EQ(manager()->Colors, before) << "the picture is unchanged";
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_EQ(Toast(), "");
}

TEST_F(ColoringActivityTest, BackLeavesForTheSelectionCountingOneSuccessAndTheNextVisitStartsAtTheFirstPicture) {
    Open(3);
    // Leaves the first page, so that the return of the index to 0 further down can be seen.
    PressButton("ArrowNext");
    Seconds(1);
    ASSERT_EQ(Manager::ImageIndex, 1);
    const int successes = PerformanceManager::total_success;
    EXPECT_EQ(Plays(Data::kIntroTag), 0) << "no intro when coming from elsewhere";
    PressBackKey();
    Seconds(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "ActivitySelection");
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    EXPECT_EQ(Manager::ImageIndex, 0);

    // Goes through the loader from the selection, because the intro depends on which scene came
    // before.
    UISceneLoader::Instance()->LoadScene(ColoringActivityScene::kName, false);
    Seconds(1.5);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(At(300, 10), kLine) << "the first picture";
    EXPECT_EQ(Plays(Data::kIntroTag), 1) << "the intro plays when coming from the selection";
}

TEST_F(ColoringActivityTest, EachPageShownCountsAnAttemptAndAPlay) {
    Open(2);
    // Noted after Open, so the first page is not in the count and the two turns below add exactly
    // two.
    const int attempts = PerformanceManager::total_attempts;
    const int plays = LocalSaveData().ShowInterestialAd();
    PressButton("ArrowNext");
    EXPECT_EQ(engine::GameObject::Find("ArrowPrev"), nullptr) << "the arrows hide while a page loads";
    // Gives the arrows time to return; without the wait the next press would find no ArrowPrev.
    Seconds(0.6);
    PressButton("ArrowPrev");
    EXPECT_EQ(PerformanceManager::total_attempts, attempts + 2);
    EXPECT_EQ(LocalSaveData().ShowInterestialAd(), plays + 2);
}

TEST_F(ColoringActivityTest, APictureOfAnotherSizeShowsABlankPageWithALogLine) {
    auto data = Pages(1);
    // Put in front so it becomes picture 0, the one shown on opening; the good page moves to index
    // 1.
    data->colouringImages.insert(data->colouringImages.begin(), engine::Texture::Create(64, 48, "small"));
    engine::SceneRegistry::Register(ColoringActivityScene::kName, [data] { ColoringActivityScene::Build(data); });
    Enter(ColoringActivityScene::kName);
    Seconds(1.5);
    ASSERT_NE(manager(), nullptr);
    EXPECT_TRUE(log.Contains("picture 0 is 64x48, not 1024x768"));
    EXPECT_EQ(manager()->Colors.size(), static_cast<std::size_t>(kW * kH));
    // A blank page has no line to stop the fill, so a tap near one corner must reach the opposite
    // one at (1023, 767).
    TapPixel(10, 10);
    EXPECT_EQ(At(kW - 1, kH - 1), Data::kPalette[Data::kStartColour]) << "the blank page still colours";
}

TEST(ColoringLinePicture, LightPixelsAreClearAndDarkOnesLinesOfTheirDarkness) {
    engine::Texture page(kW, kH);
    page.Fill({255, 255, 255, 255});
    page.SetPixel32(1, 0, {0, 0, 0, 255});
    page.SetPixel32(2, 0, {150, 150, 150, 255});
    // Black by its channels but fully clear, so this pixel shows that alpha counts as well as
    // darkness.
    page.SetPixel32(3, 0, {0, 0, 0, 0});
    const auto lines = ColoringData::LinePicture(page, "page");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetPixel32(0, 0), kClear) << "white";
    EXPECT_EQ(lines->GetPixel32(1, 0), kLine) << "black";
    // The alpha is not a plain inversion: 255 - 150 would be 105, while 107 is expected.
    EXPECT_EQ(lines->GetPixel32(2, 0), (Color32{0, 0, 0, 107})) << "grey is a fainter line";
    EXPECT_EQ(lines->GetPixel32(3, 0), kClear) << "clear";
    // A page of the wrong size gives null, so callers have to check the result.
    EXPECT_EQ(ColoringData::LinePicture(engine::Texture(64, 48), "small"), nullptr);
}

}  // namespace
