/*
 * Builds the whole salon in one call: the picker, the kids on a stage of their own, the cleaning,
 * styling and result phases, the HUD and the controllers. The screen's shape picks one layout for
 * them. The kids are built before the phases that share them: the same list of roots goes to the
 * cleaning, the styling, the strip and the result. Lists kept per kid follow the order of kKids,
 * so one kid index fits them all. The game controller and the zoom are wired near the end, when
 * what they refer to exists, and the stage root is switched on last.
 */
#include "roleplay_games/kids_salon/KidsSaloonScene.h"

#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roleplay_games/kids_salon/KidsSaloonArt.h"
#include "roleplay_games/kids_salon/KidsSaloonCleaningPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonKids.h"
#include "roleplay_games/kids_salon/KidsSaloonMakeupPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonMenus.h"
#include "roleplay_games/kids_salon/KidsSaloonResultPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonSelectionPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Art = KidsSaloonArt;
using Table = KidsSaloonTable;

constexpr Color kSky{1.0f, 0.90f, 0.94f, 1};
constexpr Color kCardRim{0.85f, 0.35f, 0.60f, 1};
constexpr int kResultSortingOrder = 110;

void BuildPicker(KidsSaloonSelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    const float size = layout.pickerButton;
    // The kid's number in kKids is what the card reports on a tap, and also its place in
    // SubMenuButtons and RewardAdIcons.
    for (int kid = 0; kid < static_cast<int>(Table::kKids.size()); ++kid) {
        const Table::Kid& data = Table::kKids[static_cast<std::size_t>(kid)];
        // 1.5 is the middle of the indices 0 to 3, which centres four cards: with cards of 200 the
        // step is 240 and the row runs -360, -120, 120, 360. A column counts the other way, so kid
        // 0 gets the highest y; the row sits 20 below the centre.
        const float step = size + 40;
        const Vector2 at = layout.pickerColumn ? Vector2{0, step * (1.5f - static_cast<float>(kid))}
                                               : Vector2{step * (static_cast<float>(kid) - 1.5f), -20};
        engine::Image* card = SceneKit::Picture(
            data.name, root, Art::Rect("Card", {size, size}, Color::White(), size * 0.18f, kCardRim, 10), {0.5f, 0.5f},
            at);
        SceneKit::Place(card->GetGameObject(), at, {size, size});
        Art::Put("Hair", card->GetTransform(), Art::Circle("CardHair", {size * 0.78f, size * 0.62f}, data.hair),
                 {0, size * 0.12f}, {size * 0.78f, size * 0.62f});
        Art::Put("Face", card->GetTransform(), Art::Emoji(data.face, size * 0.6f), {0, -size * 0.06f},
                 {size * 0.6f, size * 0.6f});
        // The badge's centre lies 30 inside the card's right and upper edges. It starts hidden,
        // and RewardAdIcons gives the phase access to it.
        engine::GameObject* badge = Art::Put("RewardAd", card->GetTransform(), Art::Emoji("\xF0\x9F\x8E\xAC", 64),
                                             {size / 2 - 30, size / 2 - 30}, {64, 64})
                                        ->GetGameObject();
        badge->SetActive(false);
        auto* button = card->GetGameObject()->AddComponent<engine::Button>();
        // The listener holds a Ref and checks it, so a tap after the phase is gone does nothing;
        // kid is copied, as the loop variable ends with its pass.
        button->OnClick().Add([phase = engine::Ref<KidsSaloonSelectionPhase>(picker), kid] {
            if (phase) phase->OnItemSelected(kid);
        });
        picker->SubMenuButtons.emplace_back(card->GetGameObject());
        picker->RewardAdIcons.emplace_back(badge);
    }
}

engine::AudioSource* Loop(engine::GameObject* owner, const std::string& name,
                          std::shared_ptr<const engine::AudioClip> clip) {
    // Each loop gets its own child object and source, so several can sound at once and be stopped
    // separately.
    engine::GameObject* object = engine::GameObject::Create(name, owner->GetTransform());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(std::move(clip));
    return source;
}

// The close-ups of the layout's kid: from its centre, at its size.
std::vector<CameraZoom> Zooms(bool ads, const Table::Layout& layout) {
    std::vector<CameraZoom> list;
    // The layout is in canvas units and the camera in world units, so the kid's centre is
    // converted first.
    const Vector2 kid{layout.kid.x / ZoomInAndOut::kCanvasUnitsPerWorldUnit,
                      layout.kid.y / ZoomInAndOut::kCanvasUnitsPerWorldUnit};
    for (const Table::Category& category : Table::kCategories) {
        const Vector2 from = ads ? category.zoomAds : category.zoomPlain;
        // Size and offset both grow with the kid, so the framing stays the same: at kidScale 0.5 a
        // zoomSize of 4 becomes 2 and an offset of 1 becomes 0.5. The category's name is stored
        // along because a menu button asks for its zoom by that name.
        list.push_back({category.zoomSize * layout.kidScale,
                        {kid.x + from.x * layout.kidScale, kid.y + from.y * layout.kidScale, -10},
                        category.name});
    }
    return list;
}

}  // namespace

void KidsSaloonScene::Build() {
    const auto* screen = engine::Screen::Current();
    // Without a screen, or on a square one, the landscape layout is used.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kSky, options);
    engine::Transform* canvas = stage.canvas;

    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<KidsSaloonSelectionPhase>();
    BuildPicker(picker, layout);

    // The kids stand on the stage the zoom scales; the phases' menus lie over it.
    engine::GameObject* salon = SceneKit::Object("SalonStage", canvas, {0.5f, 0.5f}, {0, 0}, layout.reference);
    // One entry per kid, in kKids order. The targets are lists of lists: the outer index is the
    // kid, the inner list holds that kid's drop targets.
    std::vector<engine::Ref<engine::GameObject>> roots;
    std::vector<engine::Ref<engine::GameObject>> bubbles;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> cleaningTargets;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> stylingTargets;
    for (int kid = 0; kid < static_cast<int>(Table::kKids.size()); ++kid) {
        KidsSaloonKids::Kid built = KidsSaloonKids::Build(kid, salon->GetTransform(), layout);
        roots.emplace_back(built.root);
        bubbles.emplace_back(built.bubbles);
        cleaningTargets.push_back(built.cleaningTargets);
        stylingTargets.push_back(built.stylingTargets);
    }
    std::vector<engine::Ref<engine::GameObject>> drops;
    for (int i = 0; i < 5; ++i) {
        // Five drops spread from 200 left to 200 right of the kid in steps of 100; odd ones hang
        // 30 lower, so drop 0 is at +330 and drop 1 at +300.
        const Vector2 at{layout.kid.x - 200 + 100.0f * static_cast<float>(i), layout.kid.y + 330.0f - 30.0f * (i % 2)};
        engine::GameObject* drop =
            Art::Put("WaterDrop", salon->GetTransform(), Art::Emoji("\xF0\x9F\x92\xA7", 70), at, {70, 70})
                ->GetGameObject();
        drop->SetActive(false);
        drops.emplace_back(drop);
    }

    // The cleaning.
    engine::GameObject* cleaningRoot = SceneKit::InactiveRoot("Cleaning Phase", canvas);
    auto* cleaning = cleaningRoot->AddComponent<KidsSaloonCleaningPhase>();
    cleaning->placeHolders = roots;
    KidsSaloonSubMenuController* strip =
        KidsSaloonMenus::BuildToolStrip(cleaningRoot->GetTransform(), layout, cleaningTargets);
    // These are the kids' roots, not the bubble objects: the strip looks up the BubbleController
    // from the selected kid's root.
    strip->bubbleRoots = roots;
    engine::Image* timerPanel = SceneKit::Panel("TimerPanel", cleaningRoot->GetTransform(), layout.countdown,
                                                {190, 110}, Color::White(), 40, "KidsSaloon/Timer");
    Art::Put("Clock", timerPanel->GetTransform(), Art::Emoji("\xE2\x8F\xB1", 72), {-45, 0}, {72, 72});
    engine::Text* counter = SceneKit::StretchedLabel(
        "TimerCounter", timerPanel->GetTransform(), "5",
        SceneKit::LabelStyle{60, Color{0.85f, 0.3f, 0.55f, 1}, engine::TextAnchor::MiddleRight});
    cleaning->TimerCounter = counter;
    cleaning->timerPanel = timerPanel->GetGameObject();
    // Clock, counter and tick hang under the panel, so switching the panel off hides them
    // together. The tick has its own flag on top of that, and shows only when both are on.
    timerPanel->GetGameObject()->SetActive(false);
    engine::GameObject* tick =
        Art::Put("TimerAudio", timerPanel->GetTransform(), Art::Emoji("\xE2\x9C\xA8", 40), {60, 40}, {40, 40})
            ->GetGameObject();
    tick->SetActive(false);
    cleaning->TimerAudio = tick;
    engine::GameObject* confetti =
        SceneKit::Object("Confetti", cleaningRoot->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    for (const Vector2 p : {Vector2{-300, 200}, Vector2{300, 200}, Vector2{0, 300}})
        Art::Put("Party", confetti->GetTransform(), Art::Emoji("\xF0\x9F\x8E\x8A", 150), p, {150, 150});
    confetti->SetActive(false);
    cleaning->confettiEffect = confetti;
    // The placed mask's own countdown.
    engine::Image* maskTimer =
        SceneKit::Panel("MaskTimer", cleaningRoot->GetTransform(), {layout.kid.x, layout.kid.y - 160}, {110, 110},
                        Color{1, 1, 1, 0.9f}, 55, "KidsSaloon/MaskTimer");
    engine::Text* maskText = SceneKit::StretchedLabel("Seconds", maskTimer->GetTransform(), "",
                                                      SceneKit::LabelStyle{64, Color{0.3f, 0.6f, 0.3f, 1}});
    // Although the mask's timer lies under the cleaning root, the game controller gets it below,
    // not the cleaning phase.
    maskTimer->GetGameObject()->SetActive(false);
    engine::Button* cleanDone =
        SceneKit::RoundButton("CleanDoneButton", cleaningRoot->GetTransform(), "\xE2\x9C\x85", {1, 0}, {-110, 110});
    // The listener runs without a tap as well: after the last tool the strip's controller invokes
    // this button's OnClick itself.
    cleanDone->OnClick().Add([phase = engine::Ref<KidsSaloonCleaningPhase>(cleaning)] {
        if (phase) phase->OnCleanPhaseDoneClicked();
    });
    cleanDone->GetGameObject()->SetActive(false);

    // The styling.
    engine::GameObject* makeupRoot = SceneKit::InactiveRoot("Makeup Phase", canvas);
    auto* makeup = makeupRoot->AddComponent<KidsSaloonMakeupPhase>();
    makeup->placeHolders = roots;
    KidsSaloonMenuController* menu = KidsSaloonMenus::BuildStyling(makeupRoot->GetTransform(), layout);
    menu->targets = stylingTargets;
    // Gathers the icons of all categories under the item's name. Names have to be unique across
    // categories, since a repeated one would keep only the last icon.
    std::map<std::string, engine::SpritePtr> placed;
    for (std::size_t c = 0; c < Table::kCategories.size(); ++c) {
        const Table::Category& category = Table::kCategories[c];
        std::vector<KidsSaloonMenuController::Entry> entries;
        for (std::size_t i = 0; i < category.items.size(); ++i) {
            const Table::Item& item = category.items[i];
            engine::SpritePtr icon;
            // An emoji wins when the item has one. Otherwise the first category gets a round
            // swatch in the item's colour, and any other category a hairstyle picture chosen by
            // the item's position, so moving such an item changes its icon.
            if (item.emoji) {
                icon = Art::Emoji(item.emoji, layout.slot);
            } else if (c == 0) {
                icon = Art::Circle("Swatch", {layout.slot, layout.slot}, item.color, Color::White(), 6);
            } else {
                icon = Art::HairstyleIcon(static_cast<int>(i), layout.slot);
            }
            entries.push_back({item.name, icon});
            placed[item.name] = icon;
        }
        // Pushed in table order, so items[c] belongs to the button whose index is c.
        menu->items.push_back(entries);
    }

    // The result: the styled kid beside the popup, on a canvas above it.
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", canvas);
    auto* result = resultRoot->AddComponent<KidsSaloonResultPhase>();
    engine::GameObject* resultCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    resultCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    auto* scaler = resultCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // The canvas can be on from the start because the anchor in it stays off until ShowResult.
    resultCanvas->SetActive(true);
    engine::GameObject* anchor = SceneKit::Object("ResultImage", resultCanvas->GetTransform(), {0.5f, 0.5f},
                                                  portrait ? Vector2{0, 400} : Vector2{-500, 60}, {10, 10});
    anchor->SetActive(false);
    result->resultImage = anchor->GetTransform();
    result->resultItems = roots;
    result->resultScale = portrait ? 0.5f : 0.55f;

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    // The HUD has to exist before the stars, which are attached to its Done button, and
    // AddTutorial needs the same overlay at the end.
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    // The stars round Done once the kid is styled.
    engine::GameObject* stars =
        SceneKit::Object("AreaStarEffect", overlay.hud->doneButton->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    for (const Vector2 p : {Vector2{-110, 70}, Vector2{110, 80}, Vector2{0, -120}})
        Art::Put("Star", stars->GetTransform(), Art::Emoji("\xF0\x9F\x8C\x9F", 64), p, {64, 64});
    stars->SetActive(false);
    auto* controller = seams->AddComponent<KidsSaloonGameController>();
    controller->placedSprites = placed;
    controller->AudioList = {Loop(seams, "ShampooSound", InstrumentSounds::Whoosh("SalonShampoo", 0.8)),
                             Loop(seams, "HairDryerSound", InstrumentSounds::Whoosh("SalonDryer", 1.2)),
                             Loop(seams, "CombSound", InstrumentSounds::Tap("SalonComb")),
                             Loop(seams, "ShowerSound", InstrumentSounds::Whoosh("SalonShower", 1.5))};
    controller->timer = maskTimer->GetGameObject();
    controller->timerText = maskText;
    controller->cleanPhaseDoneBtn = cleanDone;
    controller->BubblesEffects = bubbles;
    controller->WaterDropEffect = drops;
    controller->AreaStarEffect = stars;
    auto* zoom = seams->AddComponent<ZoomInAndOut>();
    zoom->canvasToZoom = salon->GetTransform();
    zoom->cameraZoom = Zooms(true, layout);
    zoom->cameraZooms2 = Zooms(false, layout);
    // The casts give the four different pointers one common type, which the braced list needs. The
    // pushing order follows the game from picker to result, and each phase is given its controller
    // before it is listed.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(cleaning), static_cast<Phase*>(makeup),
                         static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    GameHUDBuilder::AddTutorial(seams, overlay);

    // Switched on last, when the phases, menus, controller and zoom have been given their
    // references.
    stage.root->SetActive(true);
}
