#include "activity_framework/ActivityScene.h"

#include <functional>
#include <map>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/phases/PlaceholderPhase.h"
#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizedText.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/transitions/SceneLoadingEffect.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kTitleColour{0.25f, 0.18f, 0.45f, 1};
constexpr int kTitlePixels = 72;
constexpr int kPicturePixels = 220;

// Made on the first call, so a look can be given at any point of startup, whatever the order in
// which other files' statics are built.
std::map<std::string, ActivityScene::Look, std::less<>>& Looks() {
    static std::map<std::string, ActivityScene::Look, std::less<>> looks;
    return looks;
}

}  // namespace

// emplace leaves an existing entry alone, so a second look for the same scene is dropped. Look
// holds its emoji as a bare pointer and only that pointer is copied: the text must outlive the
// table, as a string literal does.
void ActivityScene::SetLook(const std::string& sceneName, const Look& look) { Looks().emplace(sceneName, look); }

void ActivityScene::Build(const std::string& sceneName) {
    const auto found = Looks().find(sceneName);
    Build(sceneName, found == Looks().end() ? Look{} : found->second);
}

void ActivityScene::Build(const std::string& sceneName, const Look& look) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* root = engine::GameObject::Create(sceneName);
    // Kept inactive until the last line, so the phase's pointFrom and the controller's phase list
    // are filled before the tree is turned on.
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
    // The English words stand in when the language has no text for the tag.
    const std::string words = LocalizedText::GetLocalizedText(kComingSoonTag).value_or(kComingSoonText);
    auto* phaseObject =
        SceneKit::Picture("PlayPhase", canvas, art.Emoji(look.emoji, kPicturePixels), {0.5f, 0.5f}, {0, 90})
            ->GetGameObject();
    // A child of the picture's object, so the words are hidden and shown together with the phase.
    SceneKit::Picture("ComingSoon", phaseObject->GetTransform(), art.Text(words, titleStyle), {0.5f, 0.5f}, {0, -190});
    engine::Log::RunReport("[placeholder] " + sceneName);

    auto* seams = engine::GameObject::Create("GameSystems", root->GetTransform());
    SceneSystems::Place(root->GetTransform());
    // The entry effect without layers of its own: it takes a leftover toast away.
    seams->AddComponent<SceneLoadingEffect>();
    // The tracker is the app's, kept across loads; a scene opened first (as in a test) places it.
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    // The overlay is kept because AddTutorial below needs it.
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(root->GetTransform(), seams);
    auto* controller = seams->AddComponent<com::Merrowin::Core::GameController>();
    auto* phase = phaseObject->AddComponent<PlaceholderPhase>();
    phase->pointFrom = phaseObject->GetTransform();
    // The only phase of the scene: with one entry, the controller's next phase is this one again.
    controller->phases.push_back(phase);
    GameHUDBuilder::AddTutorial(seams, overlay);

    root->SetActive(true);
}
