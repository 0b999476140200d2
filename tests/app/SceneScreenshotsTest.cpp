// The picture of each scene load, taken once the scene has settled.
#include "SceneScreenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

// Moves straight on to the next scene in its first frame.
class LoadOnStart : public engine::Component {
public:
    // Filled in after the component is added. That is early enough, because Start waits for the
    // scene's first frame.
    std::string next;

protected:
    void Start() override { engine::SceneManager::Current()->LoadScene(next); }
};

// Takes away a kept object in its first frame, as the main menu does with the start-up posters.
class DestroyOnStart : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void Start() override {
        if (target) engine::Object::Destroy(target.Get());
    }
};

// A camera that shows nothing but its background. The higher depth is drawn later and covers the
// lower one, so the colour of a pixel tells which camera was on top.
engine::GameObject* SolidCamera(const std::string& name, Color colour, float depth) {
    auto* object = engine::GameObject::Create(name);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(colour);
    camera->SetDepth(depth);
    return object;
}

// The blue poster at depth 5 hides the scene cameras at depth 0. A picture is green only if the
// poster was already gone when it was taken, and blue if it was taken too early.
class SceneScreenshotsTest : public testsupport::WorldTest {
protected:
    SceneScreenshotsTest() {
        world.Service<engine::Screen>().SetResolution(40, 20);
        renderer.SetScreenshotDir(shots.Path());
        poster = SolidCamera("Poster", Color::Blue(), 5);
        // The poster has to survive the load, so that only the menu's own first frame removes it.
        engine::Object::DontDestroyOnLoad(poster.Get());
        engine::SceneRegistry::Register(
            "Passing", [] { SolidCamera("Camera", Color::Red(), 0)->AddComponent<LoadOnStart>()->next = "Menu"; });
        // Captures the fixture and reads the poster when the scene is built, not when it is
        // registered.
        engine::SceneRegistry::Register("Menu", [this] {
            SolidCamera("Camera", Color::Green(), 0)->AddComponent<DestroyOnStart>()->target = poster;
        });
    }
    // The registry outlives the test and one builder points to this fixture, so both names are
    // removed.
    ~SceneScreenshotsTest() override {
        engine::SceneRegistry::Unregister("Passing");
        engine::SceneRegistry::Unregister("Menu");
    }

    // A folder is listed in no fixed order. The tests compare with one name at most, so sorting is
    // not needed.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(shots.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The order of these members matters: the screenshots object is built from the world, scene
    // manager and renderer and therefore comes after them. It is in place before any test loads a
    // scene.
    testsupport::TempDir shots;
    engine::Renderer& renderer = world.Service<engine::Renderer>();
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    app::SceneScreenshots screenshots{world, scenes, renderer};
    engine::Ref<engine::GameObject> poster;
};

TEST_F(SceneScreenshotsTest, ASceneIsPicturedOnceItsFirstFrameTookAwayWhatItRemoves) {
    scenes.LoadScene("Menu");
    Step(2);  // built, then its first frame
    EXPECT_TRUE(Pictures().empty());
    // The third step takes the picture, one frame after the menu destroyed the poster.
    Step();
    ASSERT_EQ(Pictures(), std::vector<std::string>{"0001-Menu.png"});
    const auto picture = engine::ImageCodec::LoadFile(shots.Path() / "0001-Menu.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixel32(20, 10), engine::Color32::From(Color::Green()));
    // Further frames of the same scene add no second picture.
    Step(5);
    EXPECT_EQ(Pictures().size(), 1u);
}

TEST_F(SceneScreenshotsTest, ASceneReplacedInItsFirstFrameHasNoPictureAndTheNextOneKeepsItsName) {
    scenes.LoadScene("Passing");
    // Enough steps for both loads and the picture. "Passing" is replaced in its first frame and
    // uses up no number, so the menu still gets 0001.
    Step(6);
    ASSERT_EQ(scenes.ActiveSceneName(), "Menu");
    ASSERT_EQ(Pictures(), std::vector<std::string>{"0001-Menu.png"});
    const auto picture = engine::ImageCodec::LoadFile(shots.Path() / "0001-Menu.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixel32(20, 10), engine::Color32::From(Color::Green()));
}

}  // namespace
