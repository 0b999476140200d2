/*
 * Builds the kitchen of one bake in code: shelf, mixing bowl, oven, tin and finished bake under
 * one root, with the step components wired to the objects they work on. Build appends each step to
 * the recipe in playing order: ingredient count, whisk, pouring, carrying, oven, finished bake.
 * Creation order matters as well, since later siblings are drawn over earlier ones. Sizes and
 * offsets are mostly fractions of the layout's bowl and oven sizes, so the parts keep their
 * proportions when the layout changes.
 */
#include "arrangement_games/bakery/BakeryKitchen.h"

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/state_machine/Element.h"
#include "arrangement_games/bakery/BakeryArt.h"
#include "arrangement_games/bakery/Bowl.h"
#include "arrangement_games/bakery/BowlIngredients.h"
#include "arrangement_games/bakery/FinalItem.h"
#include "arrangement_games/bakery/IngredientsAnimation.h"
#include "arrangement_games/bakery/Microwave.h"
#include "arrangement_games/bakery/Mixer.h"
#include "arrangement_games/bakery/OnItemAdded.h"
#include "arrangement_games/bakery/Tray.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using Table = BakeryTable;

constexpr Color kWood{0.72f, 0.50f, 0.32f, 1};
constexpr Color kWoodRim{0.50f, 0.33f, 0.20f, 1};
constexpr Color kTin{0.78f, 0.80f, 0.85f, 1};
constexpr Color kTinRim{0.50f, 0.52f, 0.58f, 1};
constexpr Color kOven{0.93f, 0.36f, 0.32f, 1};
constexpr Color kOvenRim{0.62f, 0.18f, 0.16f, 1};
constexpr Color kGlass{0.22f, 0.20f, 0.28f, 1};
constexpr Color kGlow{1.0f, 0.66f, 0.22f, 1};
constexpr const char* kBowlEmoji = "\xF0\x9F\xA5\xA3";
constexpr const char* kSpoonEmoji = "\xF0\x9F\xA5\x84";
constexpr const char* kHeartEmoji = "\xE2\x9D\xA4\xEF\xB8\x8F";

// Adds a new step to the object and appends it to the recipe, so the order of calls is the order
// of play. Element and step both take the object's name, which therefore has to be final before
// the call.
template <class Step>
Step* AddStep(engine::GameObject* object, std::vector<engine::Ref<com::Merrowin::Core::State>>& recipe) {
    auto* step = object->AddComponent<Step>();
    object->AddComponent<Element>()->elementName = object->Name();
    step->stateName = object->Name();
    recipe.emplace_back(step);
    return step;
}

// A small object without a picture, for a step that has nothing of its own to show.
engine::GameObject* Marker(const std::string& name, engine::Transform* parent) {
    return SceneKit::Object(name, parent, {0.5f, 0.5f}, {0, 0}, {10, 10});
}

// A carried thing: the child drags it onto its target.
void Draggable(engine::Image* picture, engine::GameObject* target) {
    // BakeryArt::Picture switches this off, and without it the pointer could not pick the object
    // up.
    picture->SetRaycastTarget(true);
    engine::GameObject* object = picture->GetGameObject();
    object->AddComponent<com::Merrowin::Events::MerrowinDrag>();
    auto* handler = object->AddComponent<com::Merrowin::Core::Example::ItemDragHandler>();
    handler->SetPlaceHolders({target});
}

// The tray of a bake and the batter each of its pours leaves.
struct TrayParts {
    // The tin itself, which is dragged to the oven. The Tray component sits on a child object, so
    // pouring and carrying are separate steps with separate names.
    engine::GameObject* carrier = nullptr;
    Tray* tray = nullptr;
};

// Builds the tin with one sheet of batter or a row of cups, depending on how many pours its tray
// name stands for. Batter and pouring bowls start hidden, and the Tray component receives
// references to them.
TrayParts BuildTray(const Table::Bake& bake, engine::Transform* parent, Vector2 at, float unit,
                    engine::GameObject* bowlBatter, engine::GameObject* mixingBowl) {
    TrayParts parts;
    const int pours = Table::PoursOf(bake.trayName);
    // A row of cups needs a wider tin: with a unit of 200, one pour gives 220 by 124 and several
    // give 300 by 124.
    const Vector2 size = pours == 1 ? Vector2{unit * 1.1f, unit * 0.62f} : Vector2{unit * 1.5f, unit * 0.62f};
    // The name "Bowl" is what BakeryGameController::CheckBowlIsFull looks for; under another name
    // the tin would be counted as an ingredient.
    engine::Image* carrier = BakeryArt::Picture(
        "Bowl", parent, BakeryArt::Shape(std::string(bake.name) + "Tin", size, kTin, size.y * 0.3f, kTinRim, 8), at,
        size);
    parts.carrier = carrier->GetGameObject();
    engine::GameObject* trayObject =
        SceneKit::Object(bake.trayName, carrier->GetTransform(), {0.5f, 0.5f}, {0, 0}, size);
    auto* tray = trayObject->AddComponent<Tray>();
    parts.tray = tray;
    // Both belong to the mixing bowl outside this tin, which is why the caller passes them in.
    tray->disableObjets = {bowlBatter, mixingBowl};
    const float pourSize = unit * 0.7f;
    // Hangs a pouring bowl up and to the right of its spot: with a unit of 200 it is 140 wide and
    // sits 49 right and 105 up.
    const auto pourOver = [&](const std::string& name, Vector2 spot) {
        engine::Image* pour = BakeryArt::Emoji(name, trayObject->GetTransform(), kBowlEmoji, pourSize,
                                               {spot.x + pourSize * 0.35f, spot.y + pourSize * 0.75f});
        pour->GetGameObject()->SetActive(false);
        return pour->GetGameObject();
    };
    if (pours == 1) {
        // Taking 36 off both sides leaves a rim of 18 all round.
        engine::Image* batter = BakeryArt::Picture(
            "Batter", trayObject->GetTransform(),
            BakeryArt::Shape(std::string(bake.name) + "TinBatter", {size.x - 36, size.y - 36}, bake.batter, 24), {0, 0},
            {size.x - 36, size.y - 36});
        batter->GetGameObject()->SetActive(false);
        tray->enableObjects = {batter->GetGameObject()};
        tray->anim = pourOver("Pour", {0, 0});
        return parts;
    }
    // The extra 0.6 leaves room at the ends: a 300 wide tin with four pours gives 300 / 4.6, about
    // 65 per cup.
    const float cup = size.x / (static_cast<float>(pours) + 0.6f);
    for (int i = 0; i < pours; ++i) {
        // Spreads the cups evenly about the middle. For four pours the factors are -1.5, -0.5, 0.5
        // and 1.5, each step being about 73 in that 300 wide tin.
        const Vector2 spot{(static_cast<float>(i) - (static_cast<float>(pours) - 1) / 2) * cup * 1.12f, 0};
        BakeryArt::Picture("Cup" + std::to_string(i), trayObject->GetTransform(),
                           BakeryArt::Circle("Cup", cup * 0.86f, Color{0.95f, 0.95f, 0.98f, 1}, kTinRim, 4), spot,
                           {cup * 0.86f, cup * 0.86f});
        // Made after its cup so that it is drawn on top, and smaller, 0.7 against 0.86, so that
        // the cup's edge still shows.
        engine::Image* batter =
            BakeryArt::Picture("Batter" + std::to_string(i), trayObject->GetTransform(),
                               BakeryArt::Circle(std::string(bake.name) + "CupBatter", cup * 0.7f, bake.batter), spot,
                               {cup * 0.7f, cup * 0.7f});
        batter->GetGameObject()->SetActive(false);
        engine::GameObject* pour = pourOver("Pour" + std::to_string(i), spot);
        // Four pours fill the cupcake lists and any other number above one the cookie lists, so a
        // bake's pour count decides which pair is used. Batter and pour are added together and
        // share an index.
        if (pours == 4) {
            tray->CupCakeBatterObjects.emplace_back(batter->GetGameObject());
            tray->CupCakeBatterAnimObj.emplace_back(pour);
        } else {
            tray->CookieBatterObjects.emplace_back(batter->GetGameObject());
            tray->CookieBatterAnimObj.emplace_back(pour);
        }
    }
    return parts;
}

// Builds the oven shut and unlit. Glow, closed door and dark inside share one window rectangle, so
// they line up when one is swapped for another.
engine::GameObject* BuildOven(engine::Transform* parent, const Table::Layout& layout) {
    const float s = layout.ovenSize;
    engine::Image* body =
        BakeryArt::Picture("Microwave", parent, BakeryArt::Shape("Oven", {s, s * 0.8f}, kOven, 36, kOvenRim, 10),
                           layout.ovenHome, {s, s * 0.8f});
    engine::Transform* oven = body->GetTransform();
    const Vector2 window{s * 0.72f, s * 0.46f};
    engine::Image* glow =
        BakeryArt::Picture("OvenGlow", oven, BakeryArt::Shape("OvenGlow", window, kGlow, 20), {0, -s * 0.06f}, window);
    glow->GetGameObject()->SetActive(false);
    // The glass has an alpha of 0.3 and lies over the glow, so a lit oven shows through its closed
    // door.
    engine::Image* closed = BakeryArt::Picture(
        "CloseDoor", oven,
        BakeryArt::Shape("OvenDoor", window, Color{kGlass.r, kGlass.g, kGlass.b, 0.3f}, 20, kOvenRim, 6),
        {0, -s * 0.06f}, window);
    // Open, the oven shows its dark inside and the door lies down under it.
    engine::GameObject* open = SceneKit::Object("OpenDoor", oven, {0.5f, 0.5f}, {0, -s * 0.06f}, window);
    BakeryArt::Picture("Inside", open->GetTransform(), BakeryArt::Shape("OvenInside", window, kGlass, 20), {0, 0},
                       window);
    // The centre lies half the window plus half the flap below the window's middle, so the edges
    // meet. With an oven size of 400 that is 92 + 28 = 120 down.
    BakeryArt::Picture("Flap", open->GetTransform(),
                       BakeryArt::Shape("OvenDoorOpen", {window.x, s * 0.14f}, kOvenRim, 10),
                       {0, -window.y / 2 - s * 0.07f}, {window.x, s * 0.14f});
    open->SetActive(false);
    for (int knob = 0; knob < 3; ++knob)
        BakeryArt::Picture("Knob", oven, BakeryArt::Circle("OvenKnob", s * 0.08f, Color::White(), kOvenRim, 3),
                           {(static_cast<float>(knob) - 1) * s * 0.16f, s * 0.3f}, {s * 0.08f, s * 0.08f});
    engine::Image* heart = BakeryArt::Emoji("HeartEffect", oven, kHeartEmoji, s * 0.2f, {-s * 0.42f, s * 0.4f});
    heart->GetGameObject()->SetActive(false);
    // Only attached here; Build adds it to the recipe later, after the carrying step.
    auto* step = body->GetGameObject()->AddComponent<Microwave>();
    step->OpenDoor = open;
    step->CloseDoor = closed->GetGameObject();
    step->OvenObj = glow->GetGameObject();
    step->HeartEffect = heart->GetGameObject();
    return body->GetGameObject();
}

}  // namespace

// bakeIndex has to lie inside kBakes. The result hands back the root, the oven, the shelf items
// and the recipe in playing order.
BakeryKitchen::Built BakeryKitchen::Build(int bakeIndex, engine::Transform* parent, const Table::Layout& layout) {
    const Table::Bake& bake = Table::kBakes[static_cast<std::size_t>(bakeIndex)];
    Built built;
    built.root = SceneKit::Object(std::string(bake.name) + "Kitchen", parent, {0.5f, 0.5f}, {0, 0}, layout.reference);
    engine::Transform* root = built.root->GetTransform();
    const float unit = layout.bowlSize;

    // The steps that have no picture of their own come first in the recipe: the bowl count, the whisk.
    engine::GameObject* bowlStep = Marker("Bowl Ingredients", root);
    auto* counting = AddStep<BowlIngredients>(bowlStep, built.recipe);
    // The loop below puts exactly one item on the shelf per ingredient, so this count can be
    // reached.
    counting->ingredientCount = static_cast<int>(bake.ingredients.size());

    // The shelf and the bowl.
    const bool column = layout.shelfColumn;
    // layout.shelf is the centre of the first item, not of the shelf. Four items at a step of 100
    // make a length of 400, and the shelf's centre moves 200 - 50 = 150 along, midway between the
    // second and third; a column runs downwards.
    const float shelfLength = layout.shelfStep * static_cast<float>(bake.ingredients.size());
    const Vector2 shelfCentre = column
                                    ? Vector2{layout.shelf.x, layout.shelf.y - shelfLength / 2 + layout.shelfStep / 2}
                                    : Vector2{layout.shelf.x + shelfLength / 2 - layout.shelfStep / 2, layout.shelf.y};
    const Vector2 shelfSize = column ? Vector2{layout.ingredientSize + 40, shelfLength + 20}
                                     : Vector2{shelfLength + 20, layout.ingredientSize + 40};
    engine::Image* shelf = BakeryArt::Picture(
        "Shelf", root, BakeryArt::Shape("Shelf", shelfSize, kWood, 30, kWoodRim, 8), shelfCentre, shelfSize);
    engine::Image* bowl = BakeryArt::Emoji("Mixing Bowl", root, kBowlEmoji, unit, layout.bowl);
    engine::GameObject* contents =
        SceneKit::Object("Bowl Contents", bowl->GetTransform(), {0.5f, 0.5f}, {0, unit * 0.12f}, {unit, unit * 0.3f});
    auto* inBowl = contents->AddComponent<OnItemAdded>();
    // Only the shelf's board is hidden through this, since the ingredients hang on the root and
    // not on the shelf.
    inBowl->ShowCaseParent = shelf->GetGameObject();
    // The circle is drawn 0.56 by 0.22 of the unit, which flattens it into a surface seen at a
    // slant.
    engine::Image* batter =
        BakeryArt::Picture("Batter", bowl->GetTransform(),
                           BakeryArt::Circle(std::string(bake.name) + "BowlBatter", unit * 0.56f, bake.batter),
                           {0, unit * 0.1f}, {unit * 0.56f, unit * 0.22f});
    batter->GetGameObject()->SetActive(false);
    for (std::size_t i = 0; i < bake.ingredients.size(); ++i) {
        const Table::Ingredient& ingredient = bake.ingredients[i];
        // 1.5 is the middle index of four, so with a unit of 200 four ingredients sit at -48, -16,
        // 16 and 48.
        const float offset = (static_cast<float>(i) - 1.5f) * unit * 0.16f;
        // Named like the shelf item, because the drop hook passes that item's name to
        // OnItemPlaced.
        engine::Image* inside =
            BakeryArt::Emoji(ingredient.name, contents->GetTransform(), ingredient.emoji, unit * 0.2f, {offset, 0});
        inside->GetGameObject()->SetActive(false);
        inBowl->ingredientsInBowl.emplace_back(inside->GetGameObject());
        const Vector2 at = column ? Vector2{layout.shelf.x, layout.shelf.y - layout.shelfStep * static_cast<float>(i)}
                                  : Vector2{layout.shelf.x + layout.shelfStep * static_cast<float>(i), layout.shelf.y};
        engine::Image* item = BakeryArt::Emoji(ingredient.name, root, ingredient.emoji, layout.ingredientSize, at);
        // Without this tag the drop would still be counted, but the hook would not report it to
        // the bowl's OnItemAdded.
        item->GetGameObject()->SetTag("FillItems");
        Draggable(item, bowl->GetGameObject());
        built.ingredients.emplace_back(item->GetGameObject());
    }

    // The step sits on a marker and not on the whisk, so the whisk can be hidden while the step's
    // object stays active.
    engine::GameObject* blender = Marker("Hand Blender", root);
    auto* mixer = AddStep<Mixer>(blender, built.recipe);
    engine::Image* whisk = BakeryArt::Emoji("Whisk", root, kSpoonEmoji, unit * 0.5f,
                                            {layout.bowl.x + unit * 0.08f, layout.bowl.y + unit * 0.36f});
    whisk->GetGameObject()->SetActive(false);
    mixer->mixerImg = whisk;

    // The oven stands behind the tray that is carried into it.
    built.oven = BuildOven(root, layout);
    TrayParts tray = BuildTray(bake, root, layout.tray, unit, batter->GetGameObject(), bowl->GetGameObject());
    mixer->Traycontroller = tray.tray->GetGameObject();
    // Filled in by hand because BuildTray has already added the Tray; AddStep would attach a
    // second one.
    tray.tray->stateName = bake.trayName;
    tray.tray->GetGameObject()->AddComponent<Element>()->elementName = bake.trayName;
    built.recipe.emplace_back(tray.tray);

    auto* carry = AddStep<Bowl>(tray.carrier, built.recipe);
    carry->microwave = built.oven;
    carry->bowlAnimPos = {layout.trayAtOven.x, layout.trayAtOven.y, 0};
    carry->microwaveAnimPos = {layout.oven.x, layout.oven.y, 0};
    Draggable(tray.carrier->GetComponent<engine::Image>(), built.oven);
    // Carried only once the oven is open.
    tray.carrier->GetComponent<com::Merrowin::Events::MerrowinDrag>()->SetEnabled(false);
    // The oven's step was attached in BuildOven, so it too is added by hand, and only now, because
    // baking follows the carrying.
    built.recipe.emplace_back(built.oven->GetComponent<Microwave>());
    built.oven->AddComponent<Element>()->elementName = built.oven->Name();
    built.oven->GetComponent<Microwave>()->stateName = built.oven->Name();

    // Made last so that it is drawn over the kitchen, and hidden at first.
    engine::Image* finished = BakeryArt::Emoji("Final Item", root, bake.emoji, layout.bakeSize * 0.9f, layout.bake);
    finished->GetGameObject()->SetActive(false);
    AddStep<FinalItem>(finished->GetGameObject(), built.recipe);

    auto* hint = built.root->AddComponent<IngredientsAnimation>();
    hint->Ingredients = built.ingredients;
    // BakeryGameController::CurrentOven reads the oven from here when it shuts the door on the
    // tin.
    hint->Microwave = built.oven;
    // Comes after the last AddStep, so that the check sees the whole recipe.
    BowlIngredients::CheckRecipe(built.recipe);
    return built;
}
