#include "activity_framework/ActivityScene.h"

#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/CheckingActivityName.h"
#include "activity_framework/GameController.h"
#include "activity_framework/GameHUDManager.h"
#include "activity_framework/Phase.h"
#include "activity_framework/SceneSystems.h"
#include "activity_framework/TutorialController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/transitions/SceneLoadingEffect.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kTitleColour{0.25f, 0.18f, 0.45f, 1};
constexpr int kTitlePixels = 72;
constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kBackArrow = "\xE2\xAC\x85\xEF\xB8\x8F";  // left arrow

}  // namespace

void ActivityScene::Build(const std::string& sceneName, const Look& look) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* root = engine::GameObject::Create(sceneName);
    root->SetActive(false);

    auto* cameraObject = engine::GameObject::Create("Main Camera", root->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(look.background);

    engine::GameObject* canvasObject = RectTransform::CreateObject("Canvas", root->GetTransform());
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = canvasObject->GetTransform();

    engine::TextStyle titleStyle;
    titleStyle.pixelSize = kTitlePixels;
    titleStyle.bold = true;
    titleStyle.color = kTitleColour;
    auto* phaseObject = SceneKit::Picture("PlayPhase", canvas, art.Text(sceneName, titleStyle), {0.5f, 0.5f}, {0, 40})->GetGameObject();
    SceneKit::Picture("ComingSoon", phaseObject->GetTransform(), art.Emoji(look.emoji, 128), {0.5f, 0.5f}, {0, -150});

    auto* back = SceneKit::Picture("BackButton", canvas, art.Emoji(kBackArrow, 96), {0, 1}, {80, -80})->GetGameObject();
    auto* backButton = back->AddComponent<engine::Button>();
    backButton->OnClick().Add([button = engine::Ref<engine::Button>(backButton)] {
        // The way to the main menu skips the loader's in-progress check: a second tap would load it again.
        if (button) button->SetInteractable(false);
        if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(kMainMenuScene, true);
    });
    auto* tutorialButton = SceneKit::Picture("TutorialButton", canvas, art.Emoji("\xE2\x9D\x93", 96), {1, 1}, {-80, -80})->GetGameObject();
    auto* pointer = SceneKit::Picture("TutorialPointer", canvas, art.Emoji("\xF0\x9F\x91\x86", 96), {0.5f, 0.3f}, {0, 0})->GetGameObject();
    pointer->SetActive(false);

    auto* seams = engine::GameObject::Create("GameSystems", root->GetTransform());
    SceneSystems::Place(root->GetTransform());
    // The entry effect without layers of its own: it takes a leftover toast away.
    seams->AddComponent<SceneLoadingEffect>();
    // The tracker is the app's, kept across loads; a scene opened first (as in a test) places it.
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    auto* hud = seams->AddComponent<com::Merrowin::Core::GameHUDManager>();
    hud->backButton = back;
    hud->tutorialButton = tutorialButton;
    auto* controller = seams->AddComponent<com::Merrowin::Core::GameController>();
    controller->phases.push_back(phaseObject->AddComponent<com::Merrowin::Core::Phase>());
    seams->AddComponent<TutorialController>()->pointer = pointer;

    root->SetActive(true);
}
