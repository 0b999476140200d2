#include "main_menu/MainMenuScene.h"

#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "engine/app/Application.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisCabinBuilder.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuTable.h"
#include "main_menu/WheelTurner.h"
#include "main_menu/category_hub/CategoryHubEntry.h"
#include "main_menu/parent_area/ParentAreaBuilder.h"
#include "main_menu/scenery/MainMenuScenery.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/paging/ScrollRectSnap.h"
#include "ui/popups/PopupManager.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
namespace data = MainMenuTable;

constexpr Vector2 kReference{1280, 720};
constexpr Color kSky{0.78f, 0.94f, 0.98f, 1};

const char* EmojiOf(const std::string& key) {
    for (const auto& picture : data::kPictures) {
        if (key == picture.key) return picture.emoji;
    }
    return "\xE2\x9D\x93";
}

std::shared_ptr<const AudioComponentData> Sounds() {
    static const auto sounds = [] {
        auto sound = [](const char* tag, std::shared_ptr<const engine::AudioClip> clip) {
            AudioComponent record;
            record.CustomTriggerTag = tag;
            record.PlayOnAwake = false;
            record.DoLoop = false;
            record.ClipToPlay = std::move(clip);
            return record;
        };
        auto data = std::make_shared<AudioComponentData>();
        auto tap = InstrumentSounds::Pop("MenuCabinTap");
        data->audioFiles = {
            sound(FerrisWheelController::kClickTag, tap ? tap : SoundSynth::Tap("MenuCabinTap")),
            sound(FerrisWheelController::kDragTag, InstrumentSounds::Whoosh("MenuDrag", 0.25)),
        };
        return std::shared_ptr<const AudioComponentData>(std::move(data));
    }();
    return sounds;
}

// The canvas width the scaler gives this screen: 1280 at 1280x720, 720 at 720x1280.
float CanvasWidth(const engine::CanvasScaler& scaler) {
    const auto* screen = engine::Screen::Current();
    const float w = screen ? float(screen->Width()) : kReference.x;
    const float h = screen ? float(screen->Height()) : kReference.y;
    const float factor = scaler.FactorFor(w, h);
    return factor > 0 ? w / factor : w;
}

struct Wheel {
    engine::GameObject* object;
    std::vector<FerrisCabin*> cabins;
};

Wheel BuildWheel(int index, engine::Transform* parent, float x, const data::EditionLook& look,
                 FerrisWheelController* controller) {
    auto& art = engine::ArtKit::Current();
    const float rimSize = 2 * data::kWheelRadius + 24;
    engine::GameObject* wheel = SceneKit::Object("Wheel" + std::to_string(index + 1), parent, {0, 0.5f},
                                                 {x, data::kWheelLift}, {rimSize, rimSize});
    engine::Transform* at = wheel->GetTransform();
    // Two legs from the hub down to the ground.
    for (float lean : {-14.0f, 14.0f}) {
        engine::ShapeStyle leg;
        leg.width = 22;
        leg.height = int(data::kWheelRadius + 150);
        leg.fill = Color{look.rim.r * 0.8f, look.rim.g * 0.8f, look.rim.b * 0.8f, 1};
        leg.cornerRadius = 10;
        engine::Image* picture =
            SceneKit::Picture("Leg", at, art.Shape(leg), {0.5f, 0.5f}, {lean * 6, -(data::kWheelRadius + 150) / 2});
        picture->GetTransform()->SetLocalEulerAngles({0, 0, lean});
        picture->SetRaycastTarget(false);
    }
    engine::GameObject* rim = SceneKit::Object("Rim", at, {0.5f, 0.5f}, {0, 0}, {rimSize, rimSize});
    engine::ShapeStyle ring;
    ring.kind = engine::ShapeKind::Ring;
    ring.width = ring.height = int(rimSize);
    ring.fill = look.rim;
    ring.innerRatio = 0.93f;
    SceneKit::StretchedPicture("Ring", rim->GetTransform(), art.Shape(ring))->SetRaycastTarget(false);
    ring.width = ring.height = int(rimSize * 0.62f);
    ring.innerRatio = 0.88f;
    SceneKit::Picture("InnerRing", rim->GetTransform(), art.Shape(ring), {0.5f, 0.5f}, {0, 0})->SetRaycastTarget(false);
    for (int spoke = 0; spoke < 5; ++spoke) {
        engine::ShapeStyle bar;
        bar.width = 10;
        bar.height = int(rimSize - 20);
        bar.fill = look.rim;
        bar.cornerRadius = 5;
        engine::Image* picture = SceneKit::Picture("Spoke", rim->GetTransform(), art.Shape(bar), {0.5f, 0.5f}, {0, 0});
        picture->GetTransform()->SetLocalEulerAngles({0, 0, 36.0f * float(spoke)});
        picture->SetRaycastTarget(false);
    }
    engine::ShapeStyle hub;
    hub.kind = engine::ShapeKind::Circle;
    hub.width = hub.height = 64;
    hub.fill = look.roof;
    hub.outline = look.rim;
    hub.outlineWidth = 8;
    SceneKit::Picture("Hub", at, art.Shape(hub), {0.5f, 0.5f}, {0, 0})->SetRaycastTarget(false);

    auto* turner = wheel->AddComponent<WheelTurner>();
    turner->rim = rim->GetTransform();
    turner->radius = data::kWheelRadius;
    turner->hang = data::kCabinHang;
    // Neighbouring wheels turn opposite ways.
    turner->degreesPerSecond = index % 2 == 0 ? 6.0f : -6.0f;
    Wheel built{wheel, {}};
    for (int seat = 0; seat < data::kSeatsPerWheel; ++seat) {
        const int entry = data::kSeating[index][seat];
        const std::string& key = FerrisWheelController::Menuitems[static_cast<std::size_t>(entry)].first;
        FerrisCabinBuilder::Roofs roofs;
        FerrisCabin* cabin = FerrisCabinBuilder::Build(key, EmojiOf(key), look.cabins[seat], look.roof, at, roofs);
        turner->seats.push_back(RectTransform::Of(cabin->GetGameObject()));
        // The Merrowin looks of the switchable categories lead their array.
        auto& merrowin = controller->MenuIconsMerrowin;
        if (entry >= 2 && entry <= 4) {
            merrowin.insert(merrowin.begin() + std::min<std::ptrdiff_t>(entry - 2, std::ssize(merrowin)),
                            roofs.merrowin);
        } else {
            merrowin.push_back(roofs.merrowin);
        }
        controller->MenuIconsMossyPip.push_back(roofs.mossyPip);
        built.cabins.push_back(cabin);
    }
    return built;
}

}  // namespace

void MainMenuScene::Build() {
    const auto* application = engine::Application::Current();
    const bool merrowin = !application || application->PackageId() == MerrowinGameConstants::MERROWIN_BUNDLE_ID;
    const data::EditionLook& look = merrowin ? data::kMerrowin : data::kMossyPip;

    // The popup manager outlives the menu and must be there before the wheel's first check.
    if (!PopupManager::instance) {
        auto* popups = engine::GameObject::Create("PopupManager");
        engine::Object::DontDestroyOnLoad(popups);
        popups->AddComponent<PopupManager>();
    }

    // Equal parts width and height: the reference canvas at 1280x720 and a 720-wide one at 720x1280,
    // so the cabins keep their size and a narrow screen shows one wheel at a time.
    const SceneStage stage = SceneStage::Build(kName, kSky, SceneStage::Overlay(0.5f, kReference));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;
    const float viewWidth = CanvasWidth(*stage.scaler);

    MainMenuScenery::Layers layers = MainMenuScenery::BuildBackdrop(canvas, look);

    // The scroll view: its content holds the wheels' row, which slides in as a whole.
    engine::GameObject* scrollObject = SceneKit::InactiveRoot("MainMenuScroll", canvas);
    scrollObject->AddComponent<engine::Image>()->SetColor(Color::Clear());  // takes the drags between cabins
    // A narrow screen's page centres one wheel; a wide one shows two whole wheels side by side, the hub's button
    // on a page of its own before the first, so no cabin or caption is cut at an edge.
    const bool narrow = viewWidth < 2 * data::kPageWidth;
    const int shown = narrow ? 1 : 2;
    // A narrow page is the screen's width, so the neighbours' cabins and captions stay wholly off it.
    const float page = narrow ? std::max(data::kPageWidth, viewWidth) : data::kPageWidth;
    const float lead = merrowin && !narrow ? page : 0.0f;
    const float pad = std::max(0.0f, (viewWidth - float(shown) * page) / 2);
    const float contentWidth = lead + 2 * pad + page * data::kWheels;
    engine::GameObject* content =
        SceneKit::Object("Content", scrollObject->GetTransform(), {0, 0.5f}, {0, 0}, {contentWidth, kReference.y});
    auto* contentRect = RectTransform::Of(content);
    contentRect->SetAnchors({0, 0}, {0, 1});
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetSizeDelta({contentWidth, 0});
    contentRect->SetAnchoredPosition({0, 0});
    // Its local x is 0 where it rests, the entry slide's end.
    engine::GameObject* wheelCenter = RectTransform::CreateObject("WheelCenter", content->GetTransform());
    auto* wheelCenterRect = RectTransform::Of(wheelCenter);
    wheelCenterRect->SetAnchors({0, 0}, {0, 1});
    wheelCenterRect->SetPivot({0, 0.5f});
    wheelCenterRect->SetSizeDelta({contentWidth, 0});
    wheelCenterRect->SetAnchoredPosition({0, 0});
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(RectTransform::Of(scrollObject));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    auto* snap = scrollObject->AddComponent<ScrollRectSnap>();
    snap->screens = data::kWheels - shown + 1 + (lead > 0 ? 1 : 0);
    snap->scroll = scroll;

    auto* controller = scrollObject->AddComponent<FerrisWheelController>();
    controller->NewMainMenuScroll = scroll;
    controller->mainMenuScroll = scrollObject;
    controller->WheelCenter = RectTransform::Of(wheelCenter);
    auto* sounds = scrollObject->AddComponent<AudioController>();
    sounds->audioData = Sounds();
    controller->audioController = sounds;

    std::vector<FerrisCabin*> cabins;
    std::vector<float> gaps;
    for (int w = 0; w < data::kWheels; ++w) {
        const float x = lead + pad + page * (float(w) + 0.5f);
        Wheel wheel = BuildWheel(w, wheelCenter->GetTransform(), x, look, controller);
        cabins.insert(cabins.end(), wheel.cabins.begin(), wheel.cabins.end());
        // The toys stand on the hub's page and between the wheels, or under them where a page shows one wheel.
        if (w == 0 && lead > 0) gaps.push_back(pad + lead / 2);
        if (w > 0 && !narrow) gaps.push_back(lead + pad + page * float(w));
        if (w < data::kWheels - 1 && narrow) gaps.push_back(x);
    }
    // On a narrow page the hub's button sits above the wheel, where the sky's toy would hide behind it.
    MainMenuScenery::BuildToys(wheelCenter->GetTransform(), gaps, merrowin, layers, scroll,
                               merrowin && narrow ? data::kNarrowSkyShift : 0);
    ParentAreaBuilder::BuildNotices(canvas);
    ParentAreaBuilder::Build(canvas);
    // The hub's button rides with the first wheel: on the page before it where the screen is wide, above it on a
    // narrow one.
    if (merrowin) {
        CategoryHubEntry::Place(canvas, wheelCenter->GetTransform(), narrow ? Vector2{0, 1} : Vector2{0, 0.5f},
                                narrow ? Vector2{pad + page / 2, -200} : Vector2{pad + lead / 2, 0});
    }

    SceneSystems::Place(root->GetTransform());
    scrollObject->SetActive(true);
    root->SetActive(true);
    for (FerrisCabin* cabin : cabins) {
        if (cabin->GetGameObject()->ActiveInHierarchy()) cabin->StartCoroutine(cabin->StartAnim());
    }
}
