#include "main_menu/MainMenuScene.h"

#include <cmath>
#include <numbers>

#include "activity_framework/SceneSystems.h"
#include "engine/app/Application.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/parent_area/ParentAreaBuilder.h"
#include "ui/popups/PopupManager.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_loading/EScenes.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

enum class Category { Plain, Rhymes, Shows, Stories };

struct CabinEntry {
    const char* name;
    const char* emoji;
    EScenes scene;  // opened by its scene name, the value's description
    Color colour;
    Category category;
};

// One cabin per activity category, in the order they ride round the wheel; the categories the remote
// settings may switch off are spread out, so hiding them leaves no big gap.
constexpr CabinEntry kCabins[] = {
    {"Coloring", "\xF0\x9F\x8E\xA8", EScenes::ColoringActivity, {0.95f, 0.45f, 0.45f, 1}, Category::Plain},
    {"Rhymes", "\xF0\x9F\x8E\xA4", EScenes::InteractiveRhyme, {0.90f, 0.50f, 0.80f, 1}, Category::Rhymes},
    {"Puzzle", "\xF0\x9F\xA7\xA9", EScenes::PuzzleActivity, {0.98f, 0.70f, 0.30f, 1}, Category::Plain},
    {"Balloons", "\xF0\x9F\x8E\x88", EScenes::BalloonPop, {0.95f, 0.85f, 0.35f, 1}, Category::Plain},
    {"Shows", "\xF0\x9F\x93\xBA", EScenes::Video, {0.45f, 0.75f, 0.65f, 1}, Category::Shows},
    {"Tracing", "\xE2\x9C\x8F\xEF\xB8\x8F", EScenes::TracingActivity, {0.55f, 0.85f, 0.45f, 1}, Category::Plain},
    {"Music", "\xF0\x9F\x8E\xB5", EScenes::Music, {0.40f, 0.80f, 0.85f, 1}, Category::Plain},
    {"Stories", "\xF0\x9F\x93\x96", EScenes::Story, {0.85f, 0.65f, 0.50f, 1}, Category::Stories},
    {"Bakery", "\xF0\x9F\x8E\x82", EScenes::BakeryMain, {0.50f, 0.60f, 0.95f, 1}, Category::Plain},
    {"Vehicles", "\xF0\x9F\x9A\x97", EScenes::VehicleWash, {0.70f, 0.50f, 0.90f, 1}, Category::Plain},
};

constexpr float kWheelSize = 490.0f;
constexpr float kCabinRadius = 215.0f;
constexpr int kCabinSize = 112;
constexpr Color kSky{0.55f, 0.80f, 0.98f, 1};
constexpr Color kRim{0.85f, 0.30f, 0.35f, 1};
constexpr Color kProgress{1, 1, 1, 0.55f};
constexpr Color kTitleRim{0.12f, 0.10f, 0.22f, 1};

engine::ShapeStyle CabinShape(Color fill) {
    engine::ShapeStyle shape;
    shape.width = shape.height = kCabinSize;
    shape.fill = fill;
    shape.cornerRadius = 24;
    return shape;
}

engine::ShapeStyle Round(engine::ShapeKind kind, int size, float innerRatio) {
    engine::ShapeStyle shape;
    shape.kind = kind;
    shape.width = shape.height = size;
    shape.fill = kRim;
    shape.innerRatio = innerRatio;
    return shape;
}

engine::GameObject* BuildCabin(const CabinEntry& entry, engine::Transform* wheel, float angle) {
    auto& art = engine::ArtKit::Current();
    const Vector2 at{kCabinRadius * std::cos(angle), kCabinRadius * std::sin(angle)};
    engine::ShapeStyle box = CabinShape(entry.colour);
    box.outline = Color::White();
    box.outlineWidth = 5;
    engine::Image* body = SceneKit::Picture(entry.name, wheel, art.Shape(box), {0.5f, 0.5f}, at);
    auto* cabin = body->GetGameObject()->AddComponent<FerrisCabin>();
    cabin->sceneName = EnumeratorExtensions::GetDescription(entry.scene);
    cabin->category = entry.name;
    body->GetGameObject()->AddComponent<engine::Button>()->OnClick().Add([ref = engine::Ref<FerrisCabin>(cabin)] {
        if (ref) ref->OnCabinClicked();
    });
    SceneKit::Picture("Icon", body->GetTransform(), art.Emoji(entry.emoji, 72), {0.5f, 0.5f}, {0, 0})
        ->SetRaycastTarget(false);
    const engine::ShapeStyle veil = CabinShape(kProgress);
    engine::Image* progress =
        SceneKit::Picture("Progress", body->GetTransform(), art.Shape(veil), {0.5f, 0.5f}, {0, 0});
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Vertical);
    progress->SetFillAmount(0.0f);
    progress->SetRaycastTarget(false);
    cabin->progressImage = progress;
    return body->GetGameObject();
}

}  // namespace

void MainMenuScene::Build() {
    auto& art = engine::ArtKit::Current();
    const auto* application = engine::Application::Current();
    const bool merrowin = !application || application->PackageId() == MerrowinGameConstants::MERROWIN_BUNDLE_ID;

    // The popup manager outlives the menu and must be there before the wheel's first check.
    if (!PopupManager::instance) {
        auto* popups = engine::GameObject::Create("PopupManager");
        engine::Object::DontDestroyOnLoad(popups);
        popups->AddComponent<PopupManager>();
    }

    engine::GameObject* root = engine::GameObject::Create(kName);
    root->SetActive(false);
    auto* cameraObject = engine::GameObject::Create("Main Camera", root->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(kSky);

    engine::GameObject* canvasObject = RectTransform::CreateObject("Canvas", root->GetTransform());
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = canvasObject->GetTransform();

    engine::TextStyle titleStyle;
    titleStyle.pixelSize = 80;
    titleStyle.bold = true;
    // White on the pale sky needs a dark rim to read.
    titleStyle.outlineColor = kTitleRim;
    titleStyle.outlineWidth = 4;
    SceneKit::Picture("Title", canvas, art.Text(merrowin ? "Merrowin" : "Mossy Pip", titleStyle), {0.5f, 1}, {0, -70})
        ->SetRaycastTarget(false);

    engine::GameObject* wheelObject =
        SceneKit::Object("Wheel", canvas, {0.5f, 0.5f}, {0, -45}, {kWheelSize, kWheelSize});
    const engine::ShapeStyle rim = Round(engine::ShapeKind::Ring, int(kWheelSize) - 60, 0.9f);
    SceneKit::Picture("Rim", wheelObject->GetTransform(), art.Shape(rim), {0.5f, 0.5f}, {0, 0})
        ->SetRaycastTarget(false);
    const engine::ShapeStyle hub = Round(engine::ShapeKind::Circle, 90, 0.5f);
    SceneKit::Picture("Hub", wheelObject->GetTransform(), art.Shape(hub), {0.5f, 0.5f}, {0, 0})
        ->SetRaycastTarget(false);

    engine::Ref<engine::GameObject> icons[4];
    constexpr int count = static_cast<int>(std::size(kCabins));
    for (int n = 0; n < count; ++n) {
        const float angle = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * n / count;
        icons[static_cast<int>(kCabins[n].category)] = BuildCabin(kCabins[n], wheelObject->GetTransform(), angle);
    }
    ParentAreaBuilder::BuildNotices(canvas);
    ParentAreaBuilder::Build(canvas);
    SceneSystems::Place(root->GetTransform());
    root->SetActive(true);

    // Its own root, so it can be kept across loads once the menu has been shown.
    auto* wheelRoot = engine::GameObject::Create("FerrisWheelController");
    wheelRoot->SetActive(false);
    auto* controller = wheelRoot->AddComponent<FerrisWheelController>();
    controller->wheel = wheelObject->GetTransform();
    controller->rhymesIcon = icons[static_cast<int>(Category::Rhymes)];
    controller->showsIcon = icons[static_cast<int>(Category::Shows)];
    controller->storiesIcon = icons[static_cast<int>(Category::Stories)];
    wheelRoot->SetActive(true);
}
