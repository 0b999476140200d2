/*
 * Builds the egg-train scene in code: backdrop, train with three wagons, egg places, buttons,
 * tutorial hand, sounds and effects. The helpers above Build each make one piece and return it,
 * and Build stores the pieces in EggTrainManager, VehicleMoveManager and SortingScrollerView,
 * which work through those references. The manager's object stays inactive while it is being
 * filled and is switched on as the last step. Canvas children are drawn in sibling order, so the
 * order of creation also decides what covers what.
 */
#include "learning_games/egg_train/ColorsScene.h"

#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/egg_train/BoogieObject.h"
#include "learning_games/shell/CanvasHelper.h"
#include "learning_games/egg_train/ColorVoices.h"
#include "learning_games/egg_train/ColorsTable.h"
#include "learning_games/egg_train/EggObject.h"
#include "learning_games/egg_train/EggTrainManager.h"
#include "learning_games/shell/SortingScrollerView.h"
#include "learning_games/egg_train/VehicleMoveManager.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using Data = ColorsTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kSky{0.70f, 0.88f, 1.0f, 1};
constexpr Color kGrass{0.55f, 0.82f, 0.40f, 1};
constexpr Color kRail{0.45f, 0.30f, 0.20f, 1};
constexpr Color kWheel{0.25f, 0.25f, 0.30f, 1};
constexpr float kWagonWidth = 270;
constexpr float kWagonHeight = 130;
constexpr float kWagonGap = 20;
constexpr float kFirstWagonX = -150;

engine::SpritePtr Box(const std::string& art, int width, int height, Color fill, float corner) {
    engine::ShapeStyle s;
    s.width = width;
    s.height = height;
    s.fill = fill;
    s.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(s, art);
}

engine::SpritePtr Disc(const std::string& art, int size, Color fill, Color outline = Color::Clear(), float width = 0) {
    engine::ShapeStyle s;
    s.kind = engine::ShapeKind::Circle;
    s.width = s.height = size;
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = width;
    return engine::ArtKit::Current().Shape(s, art);
}

// Adds one wheel under the parent and enters it in the train's wheelTransforms, so the mover
// reaches the wheels of all wagons through one list.
engine::Image* Wheel(engine::Transform* parent, Vector2 at, VehicleMoveManager* train) {
    auto& art = engine::ArtKit::Current();
    engine::Image* wheel =
        SceneKit::Picture("Wheel", parent, Disc("Colors/Wheel", 64, kWheel, Color::White(), 6), {0.5f, 0.5f}, at);
    wheel->SetRaycastTarget(false);
    // A plain disc looks the same at every angle. The four-pointed star is a child of the wheel,
    // so it follows the wheel's rotation and makes it visible.
    engine::ShapeStyle hub;
    hub.kind = engine::ShapeKind::Star;
    hub.points = 4;
    hub.innerRatio = 0.25f;
    hub.width = hub.height = 50;
    hub.fill = Color(0.85f, 0.85f, 0.90f, 1);
    SceneKit::Picture("Spokes", wheel->GetTransform(), art.Shape(hub, "Colors/Spokes"), {0.5f, 0.5f}, {0, 0})
        ->SetRaycastTarget(false);
    train->wheelTransforms.emplace_back(wheel->GetTransform());
    return wheel;
}

// Makes a particle system that lives on the canvas. The settings are in place before
// CanvasParticles is added beside it.
engine::GameObject* CanvasSystem(const char* name, engine::Transform* parent, engine::ParticleSettings s) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    object->AddComponent<engine::ParticleSystem>()->settings = std::move(s);
    object->AddComponent<CanvasParticles>();
    return object;
}

// White puffs that drift 60 to 128 units (50 x 1.2 to 80 x 1.6) and fade out. At six a second and
// at most 1.6 seconds of life, about ten are alive at once. The object is returned inactive, so
// nothing is emitted until it is switched on.
engine::GameObject* Smoke(engine::Transform* parent) {
    engine::ParticleSettings s;
    s.looping = true;
    s.duration = 1;
    s.rateOverTime = 6;
    s.startLifetime = {1.2f, 1.6f};
    s.startSpeed = {50, 80};
    s.startSize = {30, 50};
    s.startColor = Color(1, 1, 1, 0.85f);
    s.shape.kind = engine::EmitterShapeKind::Cone;
    s.shape.angle = 15;
    s.shape.rotation = 15;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = Disc("Colors/Puff", 48, Color::White());
    s.sortingOrder = 100;
    engine::GameObject* smoke = CanvasSystem("TrainSmoke", parent, s);
    smoke->SetActive(false);
    return smoke;
}

// A looping star emitter, returned inactive. At 40 a second and at most half a second of life,
// about 20 stars are alive at once.
engine::GameObject* Trail(engine::Transform* parent) {
    engine::ParticleSettings s;
    s.looping = true;
    s.duration = 1;
    s.rateOverTime = 40;
    s.startLifetime = {0.3f, 0.5f};
    s.startSpeed = {10, 40};
    s.startSize = {10, 22};
    s.startColor = Color(1.0f, 0.95f, 0.55f, 1);
    // In world space the stars already emitted stay where they were when the emitter moves on,
    // which is what draws the trail.
    s.simulationSpace = engine::ParticleSimulationSpace::World;
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 32;
    s.sprite = engine::ArtKit::Current().Shape(star, "Colors/TrailStar");
    s.sortingOrder = 100;
    engine::GameObject* trail = CanvasSystem("Trail", parent, s);
    trail->SetActive(false);
    return trail;
}

// Builds one wagon under the train and fills in its BoogieObject: the two parts to paint, the drop
// point, the parent for placed eggs and one slot for each stage.
BoogieObject* Wagon(int index, engine::Transform* train, VehicleMoveManager* mover, float trackY) {
    // Each wagon is 290 further along than the last: -150, 140 and 430, measured from the train
    // and not from the canvas.
    const float x = kFirstWagonX + float(index) * (kWagonWidth + kWagonGap);
    engine::GameObject* wagon = SceneKit::Object("Wagon" + std::to_string(index), train, {0.5f, 0.5f},
                                                 {x, trackY + kWagonHeight / 2 + 25}, {kWagonWidth, kWagonHeight});
    auto* boogie = wagon->AddComponent<BoogieObject>();
    // Both parts are drawn in white because BoogieObject::SetColor tints them, and white art shows
    // the tint unchanged.
    engine::Image* front = SceneKit::Picture(
        "Front", wagon->GetTransform(),
        Box("Colors/WagonFront", int(kWagonWidth), int(kWagonHeight), Color::White(), 22), {0.5f, 0.5f}, {0, 0});
    engine::Image* top = SceneKit::Picture("Top", wagon->GetTransform(),
                                           Box("Colors/WagonTop", int(kWagonWidth) + 24, 26, Color::White(), 12),
                                           {0.5f, 0.5f}, {0, kWagonHeight / 2});
    // The strip overlaps the front, which carries the button; if it took raycasts, a tap on it
    // would not reach the button.
    top->SetRaycastTarget(false);
    boogie->frontPart = front;
    boogie->topPart = top;
    // The handler keeps a Ref, not the bare pointer, and does nothing when that is empty.
    front->GetGameObject()->AddComponent<engine::Button>()->OnClick().Add([ref = engine::Ref<BoogieObject>(boogie)] {
        if (ref) ref->OnClicked();
    });
    engine::GameObject* drop = SceneKit::Object("Drop", wagon->GetTransform(), {0.5f, 0.5f}, {0, 60}, {40, 40});
    boogie->eggDropTransform = drop->GetTransform();
    engine::GameObject* eggs = SceneKit::Object("Eggs", wagon->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    boogie->eggPlacedParent = eggs->GetTransform();
    for (int slot = 0; slot < Data::TOTAL_STAGES; ++slot) {
        // Slots stand 82 apart, at -82, 0 and 82 for the first three, and 105 above the wagon's
        // centre (65 + 40), so clear of its top edge.
        engine::GameObject* place = SceneKit::Object("Slot" + std::to_string(slot), wagon->GetTransform(), {0.5f, 0.5f},
                                                     {-82.0f + 82.0f * float(slot), kWagonHeight / 2 + 40}, {0, 0});
        boogie->eggPlacedTransforms.emplace_back(place->GetTransform());
    }
    // Wheel centres sit at -80 and 80 on the wagon's lower edge. With the wagon at trackY + 90,
    // that is 25 above the track line.
    for (const float wx : {-kWagonWidth / 2 + 55, kWagonWidth / 2 - 55})
        Wheel(wagon->GetTransform(), {wx, -kWagonHeight / 2}, mover);
    return boogie;
}

// Makes the egg that the manager keeps as eggObjectPrefab, with its drag component and eyes
// already wired. `pixels` is the picture size of the chosen layout and must not be 0, as it is
// divided by below.
EggObject* EggTemplate(engine::Transform* canvas, int pixels) {
    auto& art = engine::ArtKit::Current();
    engine::Image* picture =
        SceneKit::Picture("Egg", canvas, art.Picture("egg", pixels, engine::PictureForm::Silhouette(Color::White())),
                          {0.5f, 0.5f}, {0, 0});
    // If the art kit has no egg picture, an emoji of the same size takes its place.
    if (!picture->GetSprite()) picture->SetSprite(art.Emoji("\xF0\x9F\xA5\x9A", pixels));
    engine::GameObject* object = picture->GetGameObject();
    auto* egg = object->AddComponent<EggObject>();
    // Cancels the layout's egg size: pixels times settleScale is the same product in both layouts,
    // as the wagons are the same size in both. An egg drawn twice as large as in landscape gets
    // half the scale.
    egg->settleScale = Data::kSettleScale * float(Data::kLandscape.eggPixels) / float(pixels);
    egg->image = picture;
    auto* drag = object->AddComponent<CanvasDrag>();
    drag->range = Data::kDropRange;
    egg->canvasDrag = drag;
    // n is 0 for the eye at -20 and steps only in the loop's last statement, so the object's name
    // and the field it is stored in agree.
    int n = 0;
    for (const float x : {-20.0f, 20.0f}) {
        engine::Image* eye = SceneKit::Picture(
            n == 0 ? "LeftEye" : "RightEye", picture->GetTransform(),
            Disc("Colors/EyeWhite", 30, Color::White(), Color(0.2f, 0.2f, 0.2f, 1), 3), {0.5f, 0.5f}, {x, 8});
        eye->SetRaycastTarget(false);
        SceneKit::Picture("Pupil", eye->GetTransform(), Disc("Colors/Pupil", 14, Color(0.1f, 0.1f, 0.15f, 1)),
                          {0.5f, 0.5f}, {0, 0})
            ->SetRaycastTarget(false);
        (n++ == 0 ? egg->LeftEye : egg->RightEye) = eye->GetGameObject();
    }
    // The template itself is not part of the picture, so it stays switched off.
    object->SetActive(false);
    return egg;
}

}  // namespace

void ColorsScene::Build() {
    auto& art = engine::ArtKit::Current();
    const engine::Screen* screen = engine::Screen::Current();
    // Read once, while building. A square screen, or no screen at all, gets the landscape layout.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Data::Layout& layout = portrait ? Data::kPortrait : Data::kLandscape;
    const SceneStage stage = SceneStage::Build(kName, kSky, SceneStage::Overlay(layout.match, layout.reference));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    engine::GameObject* grass =
        SceneKit::Object("Grass", canvas, {0.5f, 0}, {0, layout.grassHeight / 2}, {0, layout.grassHeight});
    // Anchored to both side edges, the grass takes its width from the canvas; the 0 in the size
    // delta means no more and no less than that. The rail below works the same way.
    RectTransform::Of(grass)->SetAnchors({0, 0}, {1, 0});
    RectTransform::Of(grass)->SetSizeDelta({0, layout.grassHeight});
    grass->AddComponent<engine::Image>()->SetColor(kGrass);
    engine::GameObject* rail = SceneKit::Object("Rail", canvas, {0.5f, 0.5f}, {0, layout.trackY}, {0, 16});
    RectTransform::Of(rail)->SetAnchors({0, 0.5f}, {1, 0.5f});
    RectTransform::Of(rail)->SetSizeDelta({0, 16});
    rail->AddComponent<engine::Image>()->SetColor(kRail);
    for (const float y : {120.0f, 190.0f}) {
        // The anchor follows from the height: the cloud 120 below the top goes to the right at
        // 0.8, the one at 190 to the left at 0.2.
        SceneKit::Picture("Cloud", canvas, art.Emoji("\xE2\x98\x81\xEF\xB8\x8F", 110), {y > 150 ? 0.2f : 0.8f, 1},
                          {0, -y})
            ->SetRaycastTarget(false);
    }

    engine::GameObject* controllerObject = RectTransform::CreateObject("EggTrainManager", canvas);
    // Off while its fields are filled in, so the manager does not start with half of them empty.
    controllerObject->SetActive(false);
    auto* manager = controllerObject->AddComponent<EggTrainManager>();
    manager->audioSource = controllerObject->AddComponent<engine::AudioSource>();
    int index = 0;
    for (const auto& paint : Data::kPalette) {
        manager->totalColors.push_back({paint.colour, ColorVoices::Name(paint.name, index++)});
    }
    auto* audio = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    std::vector<std::shared_ptr<const engine::AudioClip>> names;
    // Tags are made from the very clips the manager holds, so this has to come after totalColors
    // is filled.
    for (const ColorObject& colour : manager->totalColors) names.push_back(colour.audioClip);
    audio->audioData = ColorVoices::Tags(names);
    manager->audioController = audio;

    // The train: the engine in front, then the three wagons.
    engine::GameObject* trainObject = SceneKit::Object("Train", canvas, {0.5f, 0.5f}, {Data::kStartX, 0}, {0, 0});
    auto* mover = trainObject->AddComponent<VehicleMoveManager>();
    mover->vehicleTransform = trainObject->GetTransform();
    // The order matters to whoever reads the list by index: off screen first, then the starting
    // place, where the train object already stands.
    mover->vehiclePositions = {Data::kOffScreenX, Data::kStartX};
    mover->audioSource = trainObject->AddComponent<engine::AudioSource>();
    mover->audioClip = ColorVoices::TrainSound();
    manager->vehicleMoveManager = mover;
    // The train object lies at height 0, so its parts add trackY themselves. The engine's centre
    // is at -420, 270 before the first wagon's.
    engine::Image* loco =
        SceneKit::Picture("Locomotive", trainObject->GetTransform(), art.Emoji("\xF0\x9F\x9A\x82", 230), {0.5f, 0.5f},
                          {kFirstWagonX - 270, layout.trackY + 105});
    loco->SetRaycastTarget(false);
    mover->TrainSmokeEffect = Smoke(loco->GetTransform());
    RectTransform::Of(mover->TrainSmokeEffect.Get())->SetAnchoredPosition({-40, 100});
    for (int w = 0; w < 3; ++w)
        manager->boogieObjects.emplace_back(Wagon(w, trainObject->GetTransform(), mover, layout.trackY));

    for (int i = 0; i < Data::TOTAL_EGGS; ++i) {
        // Taking 1 from the index centres a row of three: -eggSpacing, 0 and +eggSpacing.
        engine::GameObject* panel = SceneKit::Object("EggPlace" + std::to_string(i), canvas, {0.5f, 0.5f},
                                                     {layout.eggSpacing * float(i - 1), layout.eggRowY},
                                                     {float(layout.eggPixels), float(layout.eggPixels)});
        manager->eggObjectPanel.emplace_back(panel->GetTransform());
    }
    manager->eggObjectPrefab = EggTemplate(canvas, layout.eggPixels);

    // Picture size and distance from the corner grow by the same factor: at a scale of 1.5 the
    // picture is 144 pixels and the offset -120.
    engine::Button* next = SceneKit::PictureButton("NextButton", canvas,
                                                   art.Emoji("\xE2\x8F\xAD\xEF\xB8\x8F", int(96 * layout.buttonScale)),
                                                   {1, 1}, Vector2{-80, -80} * layout.buttonScale);
    next->OnClick().Add([ref = engine::Ref<EggTrainManager>(manager)] {
        if (ref) ref->OnClickNextGame();
    });
    // Hidden from the start; the manager gets the object below and so can show it.
    next->GetGameObject()->SetActive(false);
    manager->nextButton = next->GetGameObject();

    engine::Image* hand = SceneKit::Picture("Hand", canvas, art.Emoji("\xF0\x9F\x91\x86", 96), {0.5f, 0.5f}, {0, 0});
    // The hand lies over the eggs and wagons, so it must let touches through to them.
    hand->SetRaycastTarget(false);
    manager->helper = hand->GetGameObject()->AddComponent<CanvasHelper>();
    hand->GetGameObject()->SetActive(false);

    engine::Button* back = SceneKit::BackButton(canvas);
    if (layout.buttonScale != 1) {
        const float s = layout.buttonScale;
        // Scaling the button alone would leave its offset as it was, so the position is multiplied
        // by the same factor. At a scale of 1 both steps would change nothing.
        back->GetTransform()->SetLocalScale({s, s, 1});
        RectTransform::Of(back->GetGameObject())->SetAnchoredPosition(SceneKit::kBackPlace * s);
    }
    // The view shares the audio controller with the manager, so both find their sounds in the same
    // tag table.
    auto* view = canvas->GetGameObject()->AddComponent<SortingScrollerView>();
    view->profile = Data::kProfile;
    view->backButton = back;
    view->_audioController = audio;
    view->trailEffect = Trail(canvas);

    auto* effects = canvas->GetGameObject()->AddComponent<ParticleManagers>();
    effects->parent = canvas;
    // Each entry holds an effect together with the tag it was made from. Both tags come from
    // EggTrainManager's constants, which keeps the names the same on both sides.
    effects->Particles.push_back(
        {ParticlesHolderTemplate::CanvasEffect(EggTrainManager::kPopTag), EggTrainManager::kPopTag, true});
    effects->Particles.push_back(
        {ParticlesHolderTemplate::CanvasEffect(EggTrainManager::kBlastTag), EggTrainManager::kBlastTag, true});

    SceneSystems::Place(root->GetTransform());
    // An object is active only when its parents are, so the root is switched on before the
    // controller.
    root->SetActive(true);
    // Last, so the eggs it makes come above the train and the hand above the eggs.
    hand->GetTransform()->SetAsLastSibling();
    controllerObject->SetActive(true);
}
