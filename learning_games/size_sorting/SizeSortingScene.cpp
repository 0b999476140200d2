/*
 * Builds the size sorting scene in code: the backdrop, three baskets, the spawn points, the
 * buttons and the tutorial hand, then fills the controller's fields with them. The controller's
 * object stays inactive until everything it refers to exists, and the stage's root is switched on
 * last. One category index runs through the pictures, the object kinds and the hover areas, and
 * one basket index runs through positions, scales and the controller's two basket lists, so these
 * tables have to keep the same order. Copies are not placed here; the controller receives a
 * template that can build them.
 */
#include "learning_games/size_sorting/SizeSortingScene.h"

#include <array>
#include <memory>
#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/shell/CanvasHelper.h"
#include "ui/scene_kit/SceneStage.h"
#include "learning_games/shell/SortingScrollerView.h"
#include "learning_games/shell/SpokenLines.h"
#include "learning_games/size_sorting/OnOverMouse.h"
#include "learning_games/size_sorting/SizeSoringBoogie.h"
#include "learning_games/size_sorting/SizeSortingManager.h"
#include "learning_games/size_sorting/SizeSortingSounds.h"
#include "learning_games/size_sorting/SizeSortingTable.h"
#include "learning_games/size_sorting/sizeSortingCategoryObjects.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using Tuning = SizeSortingTable;

// The row number is the category number: the same index picks the kinds in itemsData, the look in
// categoryTypeObjs and the area in targetMouseOverObjects.
struct Category {
    const char* look;  // the baskets' picture
    // A set takes a new kind for each of its three stages, so a row needs at least three; five
    // leave room for variety.
    std::array<const char*, 5> kinds;
};
// Fruit in baskets, toys in boxes, sea animals in buckets.
constexpr Category kCategories[Tuning::kCategories] = {
    {"\xF0\x9F\xA7\xBA",
     {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x90", "\xF0\x9F\x8D\x8A", "\xF0\x9F\x8D\x93", "\xF0\x9F\x8D\x8B"}},
    {"\xF0\x9F\x93\xA6",
     {"\xF0\x9F\xA7\xB8", "\xF0\x9F\x9A\x97", "\xE2\x9A\xBD", "\xF0\x9F\xAA\x80", "\xF0\x9F\x8E\x88"}},
    {"\xF0\x9F\xAA\xA3",
     {"\xF0\x9F\x90\x9F", "\xF0\x9F\x90\xA2", "\xF0\x9F\xA6\x80", "\xF0\x9F\x90\x99", "\xF0\x9F\x90\xB3"}},
};

// Baskets by their place in the controller's lists: the big one first.
struct BasketPlace {
    SIZECATEGORY size;
    const char* name;  // the hover distance is read from it
    const char* word;
};
// The index here also picks basketX and kBasketScale, so the rows can't be reordered alone. Index
// 0 is BIG, at x 420 with scale 1.0 in landscape. This is a place in the row, not the size's own
// index, which kBaseScale counts from SMALL.
constexpr BasketPlace kBaskets[Tuning::kSizes] = {{SIZECATEGORY::BIG, "Boogie_3", "big"},
                                                  {SIZECATEGORY::MEDIUM, "Boogie_2", "medium"},
                                                  {SIZECATEGORY::SMALL, "Boogie_1", "small"}};
constexpr int kLookPixels = 290;
// Used both for drawing the emoji and for the picture's rect in BuildCopy, so the two stay in
// step.
constexpr int kObjectPixels = 200;
constexpr Color kFloor{0.86f, 0.70f, 0.50f, 1};
constexpr Color kRug{0.55f, 0.78f, 0.92f, 1};
constexpr Color kLabel{0.35f, 0.25f, 0.55f, 1};

// Raycasts are off unless asked for, so decorations and labels don't take touches meant for the
// things beneath them.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 at,
                       bool raycast = false) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, at);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Transform* Point(const std::string& name, engine::Transform* parent, Vector2 at) {
    return SceneKit::Object(name, parent, {0.5f, 0.5f}, at, {10, 10})->GetTransform();
}

// Builds one draggable copy for the template. The root is inactive while its parts are joined,
// because the copy's Start subscribes to canvasDrag and button and skips whichever is not set.
engine::GameObject* BuildCopy(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::Object("SizeObject", parent, {0.5f, 0.5f}, {0, 0}, {220, 220});
    root->SetActive(false);
    // The clear image gives the root an invisible touch area of 220 units, a little wider than the
    // 200-unit picture, whose own raycast is off.
    root->AddComponent<engine::Image>()->SetColor(Color::Clear());
    auto* drag = root->AddComponent<CanvasDrag>();
    auto* button = root->AddComponent<engine::Button>();
    auto* copy = root->AddComponent<sizeSortingCategoryObjects>();
    copy->canvasDrag = drag;
    copy->button = button;
    engine::GameObject* picture = SceneKit::Object("Picture", root->GetTransform(), {0.5f, 0.5f}, {0, 0},
                                                   {float(kObjectPixels), float(kObjectPixels)});
    picture->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // SortAbove looks for this canvas on the root's first child to lift a settled copy, so the
    // picture has to remain child 0 and keep its own canvas.
    picture->AddComponent<engine::Canvas>();
    root->SetActive(true);
    return root;
}

// Builds one basket as an outer container with the scaled basket inside it, and appends both to
// the controller's lists. The lists are filled in call order, so calling this out of the order of
// kBaskets would break the big-first rule.
SizeSoringBoogie* BuildBasket(const BasketPlace& place, int index, engine::Transform* canvas,
                              SizeSortingManager& manager, const Tuning::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* container =
        SceneKit::Object("BasketBox_" + std::string(place.word), canvas, {0.5f, 0.5f},
                         {layout.basketX[static_cast<std::size_t>(index)], layout.rowY}, {340, 320});
    engine::GameObject* object =
        SceneKit::Object(place.name, container->GetTransform(), {0.5f, 0.5f}, {0, 0}, {320, 300});
    // The container keeps its own scale for the pop; the layout's scale goes to the basket inside.
    const float scale = Tuning::kBasketScale[static_cast<std::size_t>(index)] * layout.basketScale;
    // The place's scale times the layout's: the big basket in landscape gets 1.0 * 1 = 1.0, the
    // small one in portrait 0.7 * 0.7 = 0.49.
    object->GetTransform()->SetLocalScale({scale, scale, scale});
    auto* basket = object->AddComponent<SizeSoringBoogie>();
    basket->currentObjectCat = place.size;
    basket->objectDroppingManager = &manager;
    engine::Transform* t = object->GetTransform();
    for (int c = 0; c < Tuning::kCategories; ++c) {
        // One look per category, all stacked at the same spot. They take raycasts because the
        // basket object itself has no graphic that a tap could hit.
        engine::Image* look =
            Picture("Look" + std::to_string(c), t, art.Emoji(kCategories[c].look, kLookPixels), {0, 0}, true);
        basket->categoryTypeObjs.emplace_back(look->GetGameObject());
    }
    basket->image = Picture("KindPicture", t, nullptr, {0, -55});
    engine::RectTransform::Of(basket->image->GetGameObject())->SetSizeDelta({90, 90});
    engine::Image* tag = SceneKit::Panel("Tag", t, {0, -160}, {200, 64}, Color::White(), 24, "SizeSorting/Tag");
    tag->SetRaycastTarget(false);
    SceneKit::LabelStyle style{40, kLabel};
    basket->text = SceneKit::StretchedLabel("Word", tag->GetTransform(), place.word, style);
    basket->objectDropPos = Point("DropPoint", t, {0, 60});
    basket->objectPlacedParent = Point("PlacedParent", t, {0, 20});
    // One resting place per stage, side by side at x -80, 0 and 80.
    for (int slot = 0; slot < Tuning::TOTAL_STAGES; ++slot)
        basket->objectPlacedTransforms.emplace_back(
            Point("Slot" + std::to_string(slot), t, {-80.0f + 80 * slot, -110}));
    for (int c = 0; c < Tuning::kCategories; ++c) {
        // The areas hang on the container, not on the basket, so a change of the basket's scale
        // does not resize them. They therefore need the layout's scale applied by hand: 360 x 340
        // in landscape, 252 x 238 in portrait.
        engine::GameObject* area = SceneKit::Object("Hover" + std::to_string(c), container->GetTransform(),
                                                    {0.5f, 0.5f}, {0, 0}, Vector2{360, 340} * layout.basketScale);
        auto* hover = area->AddComponent<OnOverMouse>();
        // Has to equal the resting scale given to the basket above, since a basket rests at a
        // scale other than 1 in most places.
        hover->original = {scale, scale, scale};
        hover->offset = Tuning::kHoverSwell;
        hover->SizeSortingManager = &manager;
        hover->targetObj = t;
        basket->targetMouseOverObjects.emplace_back(area);
    }
    auto* button = object->AddComponent<engine::Button>();
    const std::string sizeTag = SizeTag(place.size);
    // The handler holds a Ref and its own copy of the tag because it outlives this function; a
    // click after the basket is gone does nothing.
    button->OnClick().Add([ref = engine::Ref<SizeSoringBoogie>(basket), sizeTag] {
        if (ref) ref->OnClickBasket(sizeTag);
    });
    container->SetActive(false);
    // Both lists grow together, so index i means the same basket in each.
    manager.boogiesScales.emplace_back(container);
    manager.boogies.emplace_back(basket);
    return basket;
}

// Builds the star trail, handed over inactive. At 30 stars a second, each living 0.5 s at most,
// about 15 are alive at once.
engine::GameObject* BuildTrail(engine::Transform* root) {
    auto* trail = engine::GameObject::Create("FingerTrail", root);
    auto* system = trail->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = system->settings;
    s.duration = 1;
    s.rateOverTime = 30;
    s.startLifetime = {0.3f, 0.5f};
    s.startSpeed = {0.1f, 0.4f};
    s.startSize = {0.1f, 0.2f};
    // In world space the stars already emitted stay where they were when the emitter moves, which
    // is what draws a trail behind the finger.
    s.simulationSpace = engine::ParticleSimulationSpace::World;
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 0.1f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 32;
    star.fill = {1, 0.85f, 0.3f, 1};
    s.sprite = engine::ArtKit::Current().Shape(star);
    s.sortingOrder = 100;
    trail->SetActive(false);
    return trail;
}

}  // namespace

void SizeSortingScene::Build() {
    auto& art = engine::ArtKit::Current();
    const auto* screen = engine::Screen::Current();
    // Only a screen taller than it is wide counts as portrait; a square one, or no screen at all,
    // gets the landscape layout. The choice is made once per build.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Tuning::Layout& layout = portrait ? Tuning::kPortrait : Tuning::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    SceneStage stage = SceneStage::Build(kName, Tuning::kWall, options);
    engine::Transform* root = stage.root->GetTransform();
    engine::Transform* canvas = stage.canvas;

    // Invisible but stretched over the canvas, it carries the button that becomes bgClick. It is
    // added first so that everything added later lies above it.
    auto* bg = SceneKit::StretchedPicture("Background", canvas, nullptr);
    bg->SetColor(Color::Clear());
    // Down to the bottom of a tall portrait screen.
    SceneKit::Panel("Floor", canvas, {0, layout.floorTop - 1000}, {4000, 2000}, kFloor, 0, "SizeSorting/Floor")
        ->SetRaycastTarget(false);
    // Added after the floor so that it draws over it. In landscape the rug reaches from -350 to
    // -150, slightly above the floor's top edge at -180.
    SceneKit::Panel("Rug", canvas, {0, layout.rugY}, layout.rugSize, kRug, 90, "SizeSorting/Rug")
        ->SetRaycastTarget(false);
    Picture("Window", canvas, art.Emoji("\xF0\x9F\xAA\x9F", 150), layout.window);
    Picture("Plant", canvas, art.Emoji("\xF0\x9F\xAA\xB4", 150), layout.plant);

    auto* managerObject = engine::GameObject::Create("SizeSortingManager", root);
    // Inactive while its components are added and filled, so that the controller's OnEnable does
    // not run with empty references.
    managerObject->SetActive(false);
    auto* audio = managerObject->AddComponent<AudioController>();
    // Shared by the audio controller and the voice callback below, so a clip replaced there is
    // replaced in the controller's data too.
    std::shared_ptr<AudioComponentData> sounds = SizeSortingSounds::Build();
    audio->audioData = sounds;
    auto* manager = managerObject->AddComponent<SizeSortingManager>();
    manager->_audioController = audio;
    manager->bgClick = bg->GetGameObject()->AddComponent<engine::Button>();
    for (int c = 0; c < Tuning::kCategories; ++c) {
        SizeSortingData& data = manager->itemsData[static_cast<std::size_t>(c)];
        for (const char* kind : kCategories[c].kinds)
            data.objectDatas.push_back({art.Emoji(kind, kObjectPixels), InstrumentSounds::Pop("SizeSorting/Kind")});
    }
    for (int i = 0; i < Tuning::kSizes; ++i) BuildBasket(kBaskets[i], i, canvas, *manager, layout);
    for (int i = 0; i < 3; ++i)
        manager->targetTransforms[static_cast<std::size_t>(i)] =
            Point("Place" + std::to_string(i), canvas, {layout.spawnX[static_cast<std::size_t>(i)], layout.spawnY});
    // Wraps BuildCopy under a fixed template name, so the controller can make copies without
    // knowing how they are put together.
    manager->prefabObj = std::make_shared<const engine::Template>(
        kCopyTemplate, [](engine::Transform* parent) { return BuildCopy(parent); });

    engine::Button* back = SceneKit::BackButton(canvas);
    // The mirror of the back button: anchored to the top right corner, with the same distance from
    // the edge because x is negated.
    engine::Button* next = SceneKit::RoundButton("NextButton", canvas, "\xE2\x8F\xAD\xEF\xB8\x8F", {1, 1},
                                                 {-SceneKit::kBackPlace.x, SceneKit::kBackPlace.y});
    next->OnClick().Add([ref = engine::Ref<SizeSortingManager>(manager)] {
        if (ref) ref->PlayNextSet();
    });
    next->GetGameObject()->SetActive(false);
    manager->backButton = back->GetGameObject();
    manager->nextButton = next->GetGameObject();

    // Added after the baskets and buttons so that it draws over them, with raycasts off so that it
    // doesn't block the touch it invites.
    engine::Image* hand = Picture("TutorialHand", canvas, art.Emoji("\xF0\x9F\x91\x86", 150), {0, 0});
    manager->helper = hand->GetGameObject()->AddComponent<CanvasHelper>();
    hand->GetGameObject()->SetActive(false);

    auto* view = managerObject->AddComponent<SortingScrollerView>();
    view->profile = Tuning::kProfile;
    view->backButton = back;
    view->_audioController = audio;
    view->trailEffect = BuildTrail(root);

    auto* voices = managerObject->AddComponent<SpokenLines>();
    voices->folder = "media/audio/en/size_sorting/";
    voices->names = SizeSortingSounds::VoiceNames();
    // The lambda keeps its own share of the sound data, so the data is still there whenever the
    // voices arrive. Clips are matched by position, which is why the names above must come from
    // VoiceNames.
    voices->onArrived = [sounds](const auto& clips) { SizeSortingSounds::TakeVoices(*sounds, clips); };

    // The shared systems are placed before anything is switched on; then the finished controller
    // is activated, and the stage's root last.
    SceneSystems::Place(root);
    managerObject->SetActive(true);
    stage.root->SetActive(true);
}
