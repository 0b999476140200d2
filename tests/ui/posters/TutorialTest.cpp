/*
 * Tests the picture tutorial: its random first page, the timed page changes, skipping, and its end
 * when the main menu loads. Make assembles a tutorial by hand and activates it, which shows a page
 * and fires the callback at once, so pageChanges starts at 1. After that the tests step frames,
 * 120 to a page of two seconds, and compare the counter and the picture index.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/art/ArtKit.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/posters/Tutorial.h"

namespace {

class TutorialTest : public testsupport::WorldTest {
public:
    TutorialTest() {
        engine::SceneRegistry::Register("MainMenu", [] {});
        engine::SceneRegistry::Register("Other", [] {});
    }
    // A tutorial with `pictures` pictures, kept across loads so a test sees it after a scene switch.
    Tutorial* Make(int pictures) {
        // Kept inactive while its fields are filled in, because activation already uses the
        // pictures and the callback.
        auto* root = engine::RectTransform::CreateObject("Tutorial", nullptr, false);
        root->AddComponent<engine::Canvas>();
        engine::Object::DontDestroyOnLoad(root);
        auto* screen = engine::RectTransform::CreateObject("Screen", root->GetTransform(), false);
        auto* tutorial = root->AddComponent<Tutorial>();
        tutorial->tutorialGO = screen;
        tutorial->fgImage =
            engine::RectTransform::CreateObject("Page", screen->GetTransform())->AddComponent<engine::Image>();
        auto* loader =
            engine::RectTransform::CreateObject("Loader", screen->GetTransform())->AddComponent<engine::Image>();
        tutorial->Loader = loader;
        tutorial->slider = loader->GetGameObject();
        tutorial->moveValue = 300;
        const char* emoji[] = {"\xF0\x9F\x90\xB8", "\xF0\x9F\x8C\x9E", "\xE2\xAD\x90"};
        // The table holds three emoji, so pictures must lie between 0 and 3.
        for (int n = 0; n < pictures; ++n) tutorial->bgImages.push_back(engine::ArtKit::Current().Emoji(emoji[n], 64));
        tutorial->OnPageChange = [this] { ++pageChanges; };
        root->SetActive(true);
        return tutorial;
    }
    void Load(const char* scene) {
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
    }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    int pageChanges = 0;
};

TEST_F(TutorialTest, TheFirstPageIsThePictureAfterTheRandomOneSoNeverTheFirst) {
    // With three pictures the shown index is 1 or 2 for the seeds tried, since the page is the one
    // after the random pick. With one picture the step wraps: (0 + 1) % 1 = 0.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        Tutorial* tutorial = Make(3);
        EXPECT_GE(tutorial->nextImage, 1) << seed;
        EXPECT_LE(tutorial->nextImage, 2) << seed;
        EXPECT_EQ(tutorial->fgImage->GetSprite(), tutorial->bgImages[tutorial->nextImage]);
        // The object survives scene loads, so it is removed here before the next seed makes
        // another.
        engine::Object::DestroyImmediate(tutorial->GetGameObject());
    }
    EXPECT_EQ(Make(1)->nextImage, 0) << "one picture wraps to itself";
}

TEST_F(TutorialTest, PagesChangeEveryTwoSecondsAndWrapRound) {
    Tutorial* tutorial = Make(3);
    const int first = tutorial->nextImage;
    EXPECT_EQ(pageChanges, 1);
    // One frame more than the two seconds, so the change has happened. A further 240 frames hold
    // two changes, which makes four with the one at activation; three steps from first lead back
    // to it.
    Step(121);
    EXPECT_EQ(pageChanges, 2);
    EXPECT_EQ(tutorial->nextImage, (first + 1) % 3);
    Step(240);
    EXPECT_EQ(pageChanges, 4);
    EXPECT_EQ(tutorial->nextImage, (first + 3) % 3);
}

TEST_F(TutorialTest, WithoutPicturesAPageChangeIsOnlyTheCallback) {
    Tutorial* tutorial = Make(0);
    // One callback comes from activation and one from the elapsed page, although there is no
    // picture to show.
    Step(121);
    EXPECT_EQ(pageChanges, 2);
    EXPECT_EQ(tutorial->fgImage->GetSprite(), nullptr);
}

TEST_F(TutorialTest, TheMainMenuLoadStopsAndHidesItButOtherScenesDoNot) {
    Tutorial* tutorial = Make(3);
    Load("Other");
    Step(121);
    EXPECT_TRUE(tutorial->Enabled());
    EXPECT_TRUE(tutorial->tutorialGO->ActiveSelf());
    const int before = pageChanges;
    Load("MainMenu");
    EXPECT_FALSE(tutorial->Enabled());
    EXPECT_FALSE(tutorial->tutorialGO->ActiveSelf());
    // Long enough for two page changes, so an unchanged counter shows that the timing has stopped.
    Step(300);
    EXPECT_EQ(pageChanges, before);
    Load("MainMenu");  // the subscription went with the disabling
    EXPECT_FALSE(tutorial->Enabled());
}

TEST_F(TutorialTest, SkipHidesTheScreenWhileThePagesGoOn) {
    Tutorial* tutorial = Make(2);
    // Only the screen object is hidden; the component keeps running, so the counter still reaches
    // 2.
    tutorial->OnSkipPressed();
    EXPECT_FALSE(tutorial->tutorialGO->ActiveSelf());
    Step(121);
    EXPECT_EQ(pageChanges, 2);
}

}  // namespace
