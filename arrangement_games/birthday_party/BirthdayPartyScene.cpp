/*
 * Assembles the whole birthday party scene in code, with its canvases, four phases, effects,
 * balloons, HUD and controller, and wakes it in one step at the end. Build picks a portrait or
 * landscape layout and passes it to the helpers, which create objects under inactive roots and
 * fill the phases' public fields. The party's index ties everything together: cards, backdrops,
 * drop targets, inventories and closing decorations are appended in the order of the table's
 * parties. The controller comes late because it needs the loader, effects and phases built before
 * it, and the root is activated last so that components wake with their fields set.
 */
#include "arrangement_games/birthday_party/BirthdayPartyScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/birthday_party/BalloonTween.h"
#include "arrangement_games/birthday_party/BaloonPop.h"
#include "arrangement_games/birthday_party/BirthdayPartyArt.h"
#include "arrangement_games/birthday_party/BirthdayPartyDecorationPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartyGameController.h"
#include "arrangement_games/birthday_party/BirthdayPartyGameHUDManager.h"
#include "arrangement_games/birthday_party/BirthdayPartyGetStartedPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartyMenu.h"
#include "arrangement_games/birthday_party/BirthdayPartyMenuController.h"
#include "arrangement_games/birthday_party/BirthdayPartyParties.h"
#include "arrangement_games/birthday_party/BirthdayPartyResultPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartySelectionPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "arrangement_games/birthday_party/BirthdayPartyTutorialManager.h"
#include "arrangement_games/birthday_party/BirthdaySong.h"
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"
#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/VoiceOverManager.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using com::Merrowin::Core::Phase;
using engine::Color;
using engine::Vector2;
using Table = BirthdayPartyTable;

constexpr Color kSky{1.0f, 0.93f, 0.80f, 1};
constexpr Color kCardRim{0.90f, 0.35f, 0.55f, 1};
constexpr Color kPhotoRim{1, 1, 1, 1};
constexpr int kBalloonSortingOrder = 58;  // over the party, under the menu
constexpr int kResultSortingOrder = 110;  // above the result popup, so the picture shows beside it
constexpr int kBalloons = 6;
constexpr const char* kGetStartedVoice = "party_get_started";
constexpr const char* kBalloon = "\xF0\x9F\x8E\x88";

// A party's card on the picker: its sky and ground with the party's picture and a cake, and the reward badge.
engine::GameObject* PartyCard(int party, engine::Transform* parent, Vector2 at, float size,
                              engine::GameObject** badge) {
    // The index is used unchecked, so it must lie within the table's parties. The name taken from
    // here also goes into the names of the generated card art, which keeps the parties' pictures
    // apart.
    const Table::Party& data = Table::kParties[static_cast<std::size_t>(party)];
    engine::Image* card = SceneKit::Picture(
        data.name, parent,
        BirthdayPartyArt::Rect(std::string(data.name) + "Card", {size, size}, data.sky, size * 0.16f, kCardRim, 10),
        {0.5f, 0.5f}, at);
    SceneKit::Place(card->GetGameObject(), at, {size, size});
    // The strip leaves 10 units free at the sides and the bottom of the card: at size 300 it is
    // 280 x 90 with its centre 55 above the lower edge, so it spans 10 to 100.
    engine::Image* ground =
        SceneKit::Picture("Ground", card->GetTransform(),
                          BirthdayPartyArt::Rect(std::string(data.name) + "CardGround", {size - 20, size * 0.3f},
                                                 data.ground, size * 0.1f),
                          {0.5f, 0}, {0, size * 0.15f + 10});
    // The ground, picture and cake are taken out of raycasting, so that a tap lands on the card's
    // own image, which carries the button.
    ground->SetRaycastTarget(false);
    engine::Image* picture = SceneKit::Picture(
        "Picture", card->GetTransform(), engine::ArtKit::Current().Emoji(data.emoji, static_cast<int>(size * 0.5f)),
        {0.5f, 0.5f}, {-size * 0.14f, size * 0.1f});
    picture->SetRaycastTarget(false);
    engine::Image* cake =
        SceneKit::Picture("Cake", card->GetTransform(),
                          engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\x82", static_cast<int>(size * 0.34f)),
                          {0.5f, 0.5f}, {size * 0.2f, -size * 0.12f});
    cake->SetRaycastTarget(false);
    *badge = SceneKit::Picture("RewardAd", card->GetTransform(),
                               engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\xAC", 72), {1, 1}, {-28, -28})
                 ->GetGameObject();
    (*badge)->SetActive(false);
    // BuildPicker fetches this button to attach the tap, so the card must not be returned without
    // it. The badge goes back hidden through the out pointer.
    card->GetGameObject()->AddComponent<engine::Button>();
    return card->GetGameObject();
}

// Lays the cards out as a column or a row and wires each tap to the phase with the party's index.
void BuildPicker(BirthdayPartySelectionPhase* picker, const Table::Layout& layout) {
    engine::Transform* root = picker->GetTransform();
    engine::Image* balloons = SceneKit::Picture("Balloons", root, engine::ArtKit::Current().Emoji(kBalloon, 150),
                                                {0.5f, 0.5f}, layout.pickerColumn ? Vector2{0, 520} : Vector2{0, 250});
    balloons->SetRaycastTarget(false);
    for (int party = 0; party < static_cast<int>(Table::kParties.size()); ++party) {
        // The step is one card plus its gap. With a 300 card the column uses 340 and places the
        // centres at 260, -80 and -420; the row uses 360 and places them at -360, 0 and 360. The
        // row's party - 1 centres exactly three cards, so another number of parties needs a new
        // offset.
        const float step = layout.pickerButton + (layout.pickerColumn ? 40 : 60);
        const Vector2 at = layout.pickerColumn ? Vector2{0, 260 - step * static_cast<float>(party)}
                                               : Vector2{step * static_cast<float>(party - 1), -60};
        engine::GameObject* badge = nullptr;
        engine::GameObject* card = PartyCard(party, root, at, layout.pickerButton, &badge);
        // The handler holds a Ref and tests it before use, and copies the index, since the loop
        // variable is gone by the time a tap arrives.
        card->GetComponent<engine::Button>()->OnClick().Add(
            [phase = engine::Ref<BirthdayPartySelectionPhase>(picker), party] {
                if (phase) phase->OnItemSelected(party);
            });
        // Both lists grow in the same pass, so one index finds a party's card and its badge, and
        // it is the same index the tap reports.
        picker->SubMenuButtons.push_back(card);
        picker->RewardAdIcons.push_back(badge);
    }
}

// The get-started page: the chosen party's backdrop with its picture, a cake and balloons, and Next.
void BuildGetStarted(BirthdayPartyGetStartedPhase* phase, const Table::Layout& layout, bool portrait) {
    engine::Transform* root = phase->GetTransform();
    auto& art = engine::ArtKit::Current();
    // Every party gets a full backdrop up front, hidden, and its place in BG equals the party's
    // index. Changing the order here would show the wrong party's page.
    for (const Table::Party& data : Table::kParties) {
        engine::Image* bg =
            SceneKit::StretchedPicture(std::string(data.name) + "Backdrop", root,
                                       BirthdayPartyArt::Rect(std::string(data.name) + "Sky", {8, 8}, data.sky, 0));
        bg->SetRaycastTarget(false);
        engine::Image* ground = SceneKit::Picture(
            "Ground", bg->GetTransform(),
            BirthdayPartyArt::Rect(std::string(data.name) + "Ground", {8, 8}, data.ground, 0), {0.5f, 0}, {0, 0});
        // Twice the reference width lets the ground run past the sides of a screen wider than the
        // layout. Its centre sits at half its height, so the lower edge meets the bottom: for a
        // reference height of 1000 it is 280 high and centred at 140.
        SceneKit::Place(ground->GetGameObject(), {0, layout.reference.y * 0.14f},
                        {layout.reference.x * 2, layout.reference.y * 0.28f});
        ground->SetRaycastTarget(false);
        const float big = portrait ? 300 : 260;
        SceneKit::Picture("Picture", bg->GetTransform(), art.Emoji(data.emoji, static_cast<int>(big)), {0.5f, 0.5f},
                          portrait ? Vector2{-150, 120} : Vector2{-300, 20})
            ->SetRaycastTarget(false);
        SceneKit::Picture("Cake", bg->GetTransform(), art.Emoji("\xF0\x9F\x8E\x82", static_cast<int>(big * 0.8f)),
                          {0.5f, 0.5f}, portrait ? Vector2{150, 60} : Vector2{0, -20})
            ->SetRaycastTarget(false);
        SceneKit::Picture("Balloons", bg->GetTransform(), art.Emoji(kBalloon, static_cast<int>(big * 0.7f)),
                          {0.5f, 0.5f}, portrait ? Vector2{0, 400} : Vector2{280, 120})
            ->SetRaycastTarget(false);
        bg->GetGameObject()->SetActive(false);
        phase->BG.push_back(bg->GetGameObject());
    }
    // Next is created after the stretched backdrops so that it comes later among the root's
    // children and is drawn over them.
    SceneKit::RoundStyle style;
    style.size = 200;
    style.fill = Color{0.55f, 0.85f, 0.45f, 1};
    style.rim = Color::White();
    engine::Button* next = SceneKit::RoundButton("NextButton", root, "\xE2\x96\xB6\xEF\xB8\x8F", {0.5f, 0.5f},
                                                 portrait ? Vector2{0, -360} : Vector2{400, -200}, style);
    auto* voice = next->GetGameObject()->AddComponent<VoiceOverManager>();
    // The lookup uses find, so a missing recording leaves the clip unset and adds no empty entry
    // to the shared map.
    if (auto found = AudioController::AudioClips.find(kGetStartedVoice); found != AudioController::AudioClips.end())
        voice->audioClip = found->second;
    // The phase is given the button's own object, which also carries the voice component added
    // above. Both are held as Refs and resolved at the moment of the click.
    next->OnClick().Add([phase = engine::Ref<BirthdayPartyGetStartedPhase>(phase),
                         button = engine::Ref<engine::GameObject>(next->GetGameObject())] {
        if (phase) phase->OnNextButtonClicked(button.Get());
    });
}

// A drop's burst, drawn in the scene's canvas: stars, hearts or confetti.
engine::GameObject* Effect(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                           engine::Color tint) {
    engine::GameObject* host = SceneKit::Object(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* system = host->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = system->settings;
    // One burst of 26 at time zero makes up the whole effect, as the steady rate is 0 and the
    // system does not loop. The last particles outlive the 0.4 second duration and are gone after
    // at most about 1.1 seconds.
    s.duration = 0.4;
    s.looping = false;
    // Activating the host is not enough to start the burst; the system has to be played
    // explicitly.
    s.playOnAwake = false;
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {180.0f, 420.0f};
    s.startSize = {24.0f, 44.0f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.startColor = tint;
    // The pull bends the burst downwards: a particle sent straight up at 180 stops rising after
    // 0.6 seconds, about 54 units up, while one at 420 is still climbing when its life ends.
    s.gravity = {0.0f, -300.0f};
    s.rateOverTime = 0.0f;
    s.bursts = {{.time = 0.0, .count = 26}};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 30.0f;
    // The gradient is white, so it leaves the tint alone and works on the alpha: full for the
    // first 70 percent of a particle's life, then fading to nothing instead of vanishing at once.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, {1, 1, 1, 0}}};
    s.sprite = std::move(sprite);
    host->AddComponent<CanvasParticles>();
    host->SetActive(false);
    return host;
}

// The star and the dot are drawn in white because the particle's tint supplies their colour. The
// heart already has its own colours and gets a white tint to keep them.
std::vector<engine::Ref<engine::GameObject>> BuildEffects(engine::Transform* parent) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 48;
    star.fill = Color::White();
    engine::ShapeStyle dot;
    dot.kind = engine::ShapeKind::Circle;
    dot.width = dot.height = 32;
    dot.fill = Color::White();
    return {Effect("Stars", parent, art.Shape(star, "BirthdayParty/EffectStar"), Color{1.0f, 0.85f, 0.2f, 1}),
            Effect("Hearts", parent, art.Emoji("\xE2\x9D\xA4\xEF\xB8\x8F", 48), Color::White()),
            Effect("Dots", parent, art.Shape(dot, "BirthdayParty/EffectDot"), Color{0.45f, 0.75f, 1.0f, 1})};
}

// The balloons over the finished party, on a canvas of their own; each rises in its lane from below the
// screen to above it.
engine::GameObject* BuildBalloons(engine::Transform* parent, const Table::Layout& layout) {
    engine::GameObject* panelObject = engine::RectTransform::CreateObject("PopBalloonsPanel", parent);
    engine::RectTransform::Of(panelObject)->StretchToParent();
    // The panel overrides sorting so its order counts against the other canvases, although it is
    // nested under the decoration phase.
    auto* canvas = panelObject->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kBalloonSortingOrder);
    engine::GameObject* lanes =
        SceneKit::Object("Lanes", panelObject->GetTransform(), {0.5f, 0.5f}, {0, 0}, layout.reference);
    // Squeezing the holder narrows all lanes at once, so the lane numbers stay the same in both
    // layouts: at a scale of 0.5 a lane at 400 shows at 200. Each balloon undoes the scale for
    // itself with the inverse, here 2, so the scale must not be zero.
    lanes->GetTransform()->SetLocalScale({layout.laneScale, 1, 1});
    // Each round starts below the line where a balloon takes its new lane.
    const float bottom = std::min(-layout.reference.y * 0.5f - layout.balloonSize, Table::kProfile.laneBelow - 60);
    // A full balloon beyond the edge leaves half a balloon of clearance, since positions are
    // centres: with a height of 1080 and a balloon of 160 the top is 700, and the balloon's lower
    // edge is at 620, 80 above the edge at 540.
    const float top = layout.reference.y * 0.5f + layout.balloonSize;
    auto sprite = engine::ArtKit::Current().Emoji(kBalloon, static_cast<int>(layout.balloonSize));
    for (int i = 0; i < kBalloons; ++i) {
        // The half puts each balloon in the middle of its sixth of the range, clear of both ends:
        // for lanes from -600 to 600 the centres are -500, -300, -100, 100, 300 and 500. The
        // starting heights repeat after three balloons, at the bottom, one third and two thirds of
        // the rise.
        const float lane = Table::kProfile.laneMin + (Table::kProfile.laneMax - Table::kProfile.laneMin) *
                                                         (static_cast<float>(i) + 0.5f) / kBalloons;
        // Spread over the rise, so they do not come up in a row.
        const float startY = bottom + (top - bottom) * static_cast<float>(i % 3) / 3.0f;
        engine::Image* balloon = SceneKit::Picture("Balloon" + std::to_string(i + 1), lanes->GetTransform(), sprite,
                                                   {0.5f, 0.5f}, {lane, startY});
        SceneKit::Place(balloon->GetGameObject(), {lane, startY}, {layout.balloonSize, layout.balloonSize});
        // The lanes are squeezed in portrait; the balloon keeps its shape.
        balloon->GetTransform()->SetLocalScale({1.0f / layout.laneScale, 1, 1});
        // The collider matches the picture's size in the balloon's local units, so it follows the
        // same scaling and the area that can be hit stays on the visible balloon.
        auto* collider = balloon->GetGameObject()->AddComponent<engine::BoxCollider2D>();
        collider->SetSize({layout.balloonSize, layout.balloonSize});
        auto* tween = balloon->GetGameObject()->AddComponent<BalloonTween>();
        // Both ends share the lane's x, so the tween moves the balloon straight up. The delays run
        // from 0 to 1.25 seconds in quarter steps, which keeps balloons that share a starting
        // height from moving in step.
        tween->from = {lane, bottom, 0};
        tween->to = {lane, top, 0};
        tween->style = engine::TweenComponent::Style::Loop;
        tween->duration = Table::kProfile.riseMin;
        tween->delay = 0.25 * i;
        // The pop component starts out with the lane the balloon was placed in, so its value
        // agrees with the tween's x from the first round.
        balloon->GetGameObject()->AddComponent<BaloonPop>()->randomValue = lane;
    }
    panelObject->SetActive(false);
    return panelObject;
}

// The hint boxes around the category buttons, in category order.
void BuildHintBoxes(engine::Transform* menuLayer, const Table::Layout& layout) {
    // The holder has no size and sits at the layer's centre, so the boxes' positions are measured
    // from there, like the layout's category row.
    engine::GameObject* holder = SceneKit::Object("HintBoxes", menuLayer, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* boxes = holder->AddComponent<PlayBoxTutorialAnimation>();
    const int count = static_cast<int>(std::size(Table::kCategories));
    const float step = layout.categoryButton + layout.categorySpacing;
    // The extra 22 leaves a margin of 11 on each side of the button.
    const float box = layout.categoryButton + 22;
    for (int i = 0; i < count; ++i) {
        // Subtracting half of count - 1 centres the row for any number of categories: four would
        // sit at -1.5, -0.5, 0.5 and 1.5 steps, three at -1, 0 and 1. The spacing has to stay
        // equal to that of the buttons, or the boxes drift away from them.
        const Vector2 at = layout.categoryRow + Vector2{step * (static_cast<float>(i) - (count - 1) * 0.5f), 0};
        // The fill is fully transparent, so the orange rim is what shows and the button stays
        // visible inside it.
        engine::Image* frame =
            SceneKit::Picture(std::string("HintBox") + Table::kCategories[i].name, holder->GetTransform(),
                              BirthdayPartyArt::Rect("HintBox", {box, box}, Color{1, 1, 1, 0}, box * 0.26f,
                                                     Color{1.0f, 0.55f, 0.1f, 1}, 9),
                              {0.5f, 0.5f}, at);
        SceneKit::Place(frame->GetGameObject(), at, {box, box});
        frame->SetRaycastTarget(false);
        frame->GetGameObject()->SetActive(false);
        boxes->BoxAnimationObjects.push_back(frame->GetGameObject());
    }
}

// Creates the result phase under the scene's canvas and its photo frame on a separate overlay
// canvas, then links the two through the phase's fields.
BirthdayPartyResultPhase* BuildResult(const SceneStage& stage, const Table::Layout& layout, bool portrait) {
    engine::GameObject* resultRoot = SceneKit::InactiveRoot("Result Phase", stage.canvas);
    auto* result = resultRoot->AddComponent<BirthdayPartyResultPhase>();
    engine::GameObject* photoCanvas = SceneKit::OverlayRoot("ResultCanvas", stage.root->GetTransform());
    photoCanvas->GetComponent<engine::Canvas>()->SetSortingOrder(kResultSortingOrder);
    // The photo canvas does not inherit the main canvas's scaling, so it gets a scaler with the
    // layout's reference size. Expand keeps the whole reference area on the screen, whatever its
    // proportions.
    auto* scaler = photoCanvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    photoCanvas->SetActive(true);
    const float box = portrait ? Table::kProfile.screenshotSize.x - 40 : 360;
    const Vector2 at = portrait ? Vector2{0, 385} : Vector2{-420, 195};
    engine::Image* frame = SceneKit::Picture(
        "ResultImagePanel", photoCanvas->GetTransform(),
        BirthdayPartyArt::Rect("Photo", {box + 28, box * 0.62f + 28}, kPhotoRim, 12, Color{0.80f, 0.80f, 0.86f, 1}, 3),
        {0.5f, 0.5f}, at);
    // The frame takes the shape of a 9:16 or 16:9 picture plus a border of 14 on each side. In
    // landscape, with a box of 360, it is 388 x 230.5 around a picture of 360 x 202.5.
    SceneKit::Place(frame->GetGameObject(), at,
                    portrait ? Vector2{box * 9 / 16 + 28, box + 28} : Vector2{box + 28, box * 9 / 16 + 28});
    frame->SetRaycastTarget(false);
    frame->GetTransform()->SetLocalEulerAngles({0, 0, portrait ? 0.0f : -4.0f});
    // The picture has no sprite yet; the phase sets it, and the final size, once a capture exists.
    engine::Image* picture = SceneKit::Picture("ResultSprite", frame->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 0});
    picture->SetRaycastTarget(false);
    result->_resultSprite = picture;
    result->resultImagePanel = frame->GetGameObject();
    // The box is square, so the longer side of the capture sets the scale in both orientations.
    result->pictureBox = {box, box};
    frame->GetGameObject()->SetActive(false);
    return result;
}

// The overlay's plain HUD traded for the party's own, before anything woke.
BirthdayPartyGameHUDManager* PartyHud(engine::GameObject* seams, com::Merrowin::Core::GameHUDManager* plain) {
    // The references are copied before the plain HUD is destroyed, as they could not be read from
    // it afterwards. Destroying it at once, rather than at the end of the frame, means that just
    // one of the two managers is there when the scene wakes.
    auto* hud = seams->AddComponent<BirthdayPartyGameHUDManager>();
    hud->_canvas = plain->_canvas;
    hud->backButton = plain->backButton;
    hud->tutorialButton = plain->tutorialButton;
    hud->doneButton = plain->doneButton;
    hud->DoneButtonEffects = plain->DoneButtonEffects;
    hud->TargetPointerobject = plain->TargetPointerobject;
    engine::Object::DestroyImmediate(plain);
    return hud;
}

}  // namespace

void BirthdayPartyScene::Build() {
    const auto* screen = engine::Screen::Current();
    // Without a screen, or with a square one, the landscape layout is used.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Table::Layout& layout = portrait ? Table::kPortrait : Table::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    const SceneStage stage = SceneStage::Build(kName, kSky, options);
    engine::Transform* canvas = stage.canvas;
    BaloonPop::RegisterConfetti();

    // The phase roots are created inactive, so adding components here does not start a phase
    // before its fields are filled.
    engine::GameObject* pickerRoot = SceneKit::InactiveRoot("Selection Phase", canvas);
    auto* picker = pickerRoot->AddComponent<BirthdayPartySelectionPhase>();
    BuildPicker(picker, layout);

    engine::GameObject* startRoot = SceneKit::InactiveRoot("Get Started Phase", canvas);
    auto* getStarted = startRoot->AddComponent<BirthdayPartyGetStartedPhase>();
    BuildGetStarted(getStarted, layout, portrait);

    engine::GameObject* decorationRoot = SceneKit::InactiveRoot("Decoration Phase", canvas);
    auto* decoration = decorationRoot->AddComponent<BirthdayPartyDecorationPhase>();
    decoration->_screenshotSize = Table::kProfile.screenshotSize;
    engine::GameObject* inventoryObject = engine::GameObject::Create("Inventory", decorationRoot->GetTransform());
    auto* loader = inventoryObject->AddComponent<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced>();
    std::vector<com::Merrowin::BakeryArrangement::ItemPlaceHolder> targets;
    std::vector<engine::Ref<engine::GameObject>> closings;
    // Each pass appends one entry to every per-party list, so the same index selects the group,
    // both inventories, the drop targets and the closing decoration. Skipping a party in one list
    // would shift all later ones against the others.
    for (int party = 0; party < static_cast<int>(Table::kParties.size()); ++party) {
        BirthdayPartyParties::Party built = BirthdayPartyParties::Build(party, decorationRoot->GetTransform(), layout);
        built.group->SetActive(false);
        decoration->_placeHolders.push_back(built.group);
        loader->inventoryMappers.push_back(built.menu);
        loader->inventoryMapperPlacedList.push_back(built.placed);
        targets.push_back({Table::kParties[static_cast<std::size_t>(party)].name, built.targets});
        closings.push_back(built.closing);
    }
    // The table's burst shows over the table top, where the cake goes.
    engine::GameObject* tableEffect = SceneKit::Object("TableEffect", decorationRoot->GetTransform(), {0.5f, 0.5f},
                                                       layout.partyCentre + layout.cake, {0, 0});
    const std::vector<engine::Ref<engine::GameObject>> effects = BuildEffects(decorationRoot->GetTransform());
    engine::GameObject* balloons = BuildBalloons(decorationRoot->GetTransform(), layout);
    // The menu is built after the loop because it takes the loader, which by now holds every
    // party's inventories. The drop targets are handed to the sub-menu right after.
    const BirthdayPartyMenu::Built menu = BirthdayPartyMenu::Build(decorationRoot->GetTransform(), layout, loader);
    menu.subMenu->placeHolders = targets;
    decoration->_menuCanvas = menu.canvas;
    // The boxes go under the menu's parent rather than the menu itself, so they are siblings of
    // the menu and share its coordinate space.
    BuildHintBoxes(menu.menu->GetTransform()->Parent(), layout);

    BirthdayPartyResultPhase* result = BuildResult(stage, layout, portrait);

    engine::GameObject* seams = engine::GameObject::Create("GameSystems", stage.root->GetTransform());
    SceneSystems::Place(stage.root->GetTransform());
    ActivityTrackerManager::PlaceOnce();
    seams->AddComponent<CheckingActivityName>();
    GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(stage.root->GetTransform(), seams);
    BirthdayPartyGameHUDManager* hud = PartyHud(seams, overlay.hud);
    // PartyHud has destroyed the HUD this field pointed to. It must be redirected before the
    // overlay is passed on to the tutorial below, or the tutorial would get a dangling pointer.
    overlay.hud = hud;
    // These closings are in party order, like the decoration phase's groups.
    hud->animatedElements = closings;
    hud->popBalloonsPanel = balloons;
    auto* controller = seams->AddComponent<BirthdayPartyGameController>();
    controller->inventoryLoader = loader;
    controller->correctSound = InstrumentSounds::Chime("BirthdayPartyPlaced");
    controller->birthdaySong = BirthdaySong::Tune();
    controller->Effects = effects;
    controller->TargetObj = tableEffect;
    // The shake target is the decoration phase's root, so the party, the balloons and the menu
    // beneath it move together.
    controller->shakeObj = decorationRoot;
    // The casts give the list a single element type, which the braces need. The order is the order
    // of play: pick a party, get started, decorate, see the result. Each phase receives the
    // controller before it is listed.
    for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(getStarted), static_cast<Phase*>(decoration),
                         static_cast<Phase*>(result)}) {
        phase->Init(controller);
        controller->phases.push_back(phase);
    }
    GameHUDBuilder::AddTutorial(seams->AddComponent<BirthdayPartyTutorialManager>(), overlay);

    // This must stay last: activating the root wakes the components, and by now their references,
    // the HUD and the phase list are in place.
    stage.root->SetActive(true);
}
