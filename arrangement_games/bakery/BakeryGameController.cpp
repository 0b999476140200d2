/*
 * Carries the bakery from drop to drop: the framework's hooks report what landed, and the code
 * here answers with effects, counts and the move to the next recipe step. Ingredients go through
 * CheckBowlIsFull, whose coroutines wait out the animations before the state machine moves on.
 * Decorations go through DecorationPlaced, which looks up animation, tint and scale by name in
 * constant tables. Code outside the class reaches the controller through the static `instance`,
 * which is empty while no controller is alive, so it is tested before use.
 */
#include "arrangement_games/bakery/BakeryGameController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "arrangement_games/bakery/CookiesAnimations.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "arrangement_games/bakery/CupCakeAnimations.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "arrangement_games/bakery/IngredientsAnimation.h"
#include "arrangement_games/bakery/Microwave.h"
#include "arrangement_games/bakery/OnItemAdded.h"
#include "arrangement_games/bakery/TutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "activity_framework/state_machine/StateMachine.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/particles/ParticleController.h"
#include "ui/hints/SubmenuItemAnimation.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;

// The animation a placed decoration plays, by its picture's name, on the component of a scene object.
struct DecorationAnimation {
    // Compared whole with the sprite's name, so case and spaces count.
    std::string_view sprite;
    // Name of the scene object that carries the animation component, looked up afresh for each
    // placement.
    const char* holder;
    // When set, the row counts only while the selected item's id is 1.
    bool onlyVariantOne;
    void (*play)(engine::GameObject& holder);
};

// Wraps a member function in a plain function, so that methods of two component types fit the same
// table column. A holder without the component plays nothing.
template <void (CupCakeAnimations::*Method)()>
void Cupcake(engine::GameObject& holder) {
    if (auto* animations = holder.GetComponent<CupCakeAnimations>()) (animations->*Method)();
}
template <void (CookiesAnimations::*Method)()>
void Cookie(engine::GameObject& holder) {
    if (auto* animations = holder.GetComponent<CookiesAnimations>()) (animations->*Method)();
}

constexpr const char* kCupcake = "Cupckes Liners";
constexpr const char* kCookie = "Topping";
constexpr DecorationAnimation kDecorationAnimations[] = {
    {"cupcake liner 1", kCupcake, false, &Cupcake<&CupCakeAnimations::Playcupcakeliner1Animation>},
    {"cupcake liner 2", kCupcake, false, &Cupcake<&CupCakeAnimations::Playcupcakeliner2Animation>},
    {"cupcake liner 3", kCupcake, false, &Cupcake<&CupCakeAnimations::Playcupcakeliner3Animation>},
    {"cupcake liner 4", kCupcake, false, &Cupcake<&CupCakeAnimations::Playcupcakeliner4Animation>},
    {"Choco Chips Cupcake", kCupcake, false, &Cupcake<&CupCakeAnimations::PlayChocoChipsCupcakeAnimation>},
    {"Rainbow Sprinkles Cupcake", kCupcake, false, &Cupcake<&CupCakeAnimations::PlayRainbowSprinklesCupcakeAnimation>},
    {"Tutti fruity Cupcake", kCupcake, false, &Cupcake<&CupCakeAnimations::PlayTuttifruityCupcakeAnimation>},
    {"ribbon 1", kCupcake, true, &Cupcake<&CupCakeAnimations::Playribbon1Animation>},
    {"ribbon 2", kCupcake, true, &Cupcake<&CupCakeAnimations::Playribbon2Animation>},
    {"stickers-1", kCupcake, true, &Cupcake<&CupCakeAnimations::Playstickers1Animation>},
    {"stickers-3", kCupcake, true, &Cupcake<&CupCakeAnimations::Playstickers3Animation>},
    {"stickers-4", kCupcake, true, &Cupcake<&CupCakeAnimations::Playstickers4Animation>},
    {"Choco Chips Cookie", kCookie, false, &Cookie<&CookiesAnimations::PlayChocoChipsCookieAnimation>},
    {"Rainbow Sprinkles Cookie", kCookie, false, &Cookie<&CookiesAnimations::PlayRainbowSprinklesCookieAnimation>},
    {"Tutti fruity Cookie", kCookie, false, &Cookie<&CookiesAnimations::PlayTuttifruityCookieAnimation>},
};

MerrowinAudioController* Audio() { return Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>(); }

// Plays the row named like the sprite. An unknown name plays nothing, and neither does "ribbon 1"
// while item 2 is selected.
void PlayDecorationAnimation(const std::string& spriteName) {
    const auto* game = com::Merrowin::Core::GameController::Instance();
    const bool firstVariant = game && game->SelectedItemId() == 1;
    for (const DecorationAnimation& animation : kDecorationAnimations) {
        if (animation.sprite != spriteName || (animation.onlyVariantOne && !firstVariant)) continue;
        if (engine::GameObject* holder = engine::GameObject::Find(animation.holder)) animation.play(*holder);
        // Sprite names are unique in the table, so the search ends here even if the holder was not
        // found.
        return;
    }
}

// Starts a random effect as a sibling of the target, not as its child: callers hide the target
// right before or after this, and a child would vanish with it.
void CelebrateAt(BakeryGameController& baker, const engine::GameObject& target, float scale = 1.0f) {
    const engine::GameObject* effect = baker.GetRandomEffect();
    if (!effect) return;
    engine::GameObject* burst = engine::Instantiate(effect, target.GetTransform()->Parent(), false);
    burst->GetTransform()->SetPosition(target.GetTransform()->Position());
    // Multiplies the effect's own scale: one authored at 0.02 ends at 0.02 * 50 = 1 when `scale`
    // is 1.
    burst->GetTransform()->SetLocalScale(burst->GetTransform()->LocalScale() *
                                         (BakeryGameController::kEffectScale * scale));
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    engine::Object::Destroy(burst, BakeryGameController::kEffectSeconds);
}

// A decoration on its target: its animation, the cream's tint and the sticker's size, the count towards
// Done, a celebration and the menu tutorial's next step.
void DecorationPlaced(DraggableItem& copy, engine::GameObject& target) {
    BakeryGameController* baker = BakeryGameController::instance.Get();
    auto* audio = Audio();
    const engine::SpritePtr placed = copy.m_sprite ? copy.m_sprite->GetSprite() : nullptr;
    // The animation goes by the picture's name, while tint and scale below go by itemName and the
    // count by optionName.
    if (placed) PlayDecorationAnimation(placed->Name());
    if (audio) audio->PlayDropSound();
    if (auto* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
    if (auto* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(copy.optionName);
    if (engine::GameObject* first = DraggableItem::GetChildWithTag(&target)) first->SetActive(false);
    // An item without a name leaves the target's colour and scale alone. A named one that is no
    // listed cream sets the colour to white, and one that is no listed size keeps the present
    // scale.
    if (baker && !copy.itemName.empty()) {
        if (auto* image = target.GetComponent<engine::Image>()) {
            image->SetColor(BakeryGameController::ChangeColorForCream(copy.itemName));
        }
        target.GetTransform()->SetLocalScale(BakeryGameController::ChangeSizeForBowAndSticker(&target, copy.itemName));
    }
    if (baker) baker->CheckForDecorationComplete(copy.optionName);
    if (audio) audio->PlayRightAnswer();
    if (baker) CelebrateAt(*baker, target);
    auto* tutorial = TutorialManager::instance.Get();
    if (!tutorial) return;
    tutorial->OnItemPlaced(copy.optionName, &target);
    if (copy.optionName != "Bows & Stickers") tutorial->TogglePointer(true);
}

struct Cream {
    std::string_view name;
    engine::Color tint;
};
// Channels run from 0 to 1, hence the division: 123 becomes about 0.48. A cream needs a row only
// if its tint is not white.
constexpr Cream kCreams[] = {
    {"Chocolate Cream", {123 / 255.0f, 41 / 255.0f, 43 / 255.0f, 1}},
    {"Black Current Cream", {140 / 255.0f, 56 / 255.0f, 195 / 255.0f, 1}},
};

struct Size {
    std::string_view name;
    engine::Vector3 scale;
};
// These replace the target's scale instead of multiplying it, so placing a cake sticker twice
// still gives 0.5 and not 0.25.
constexpr Size kSizes[] = {
    {"Cake Sticker", {0.5f, 0.5f, 0.5f}},
    {"Cake Ribbon", {1.03f, 1, 1}},
    {"Cupcake Sticker", {0.75f, 0.75f, 0.75f}},
    {"Cupcake Ribbon", {1.1f, 1.1f, 1.1f}},
};

}  // namespace

void BakeryGameController::RegisterSceneHooks() {
    // The hooks capture nothing and look up the controller and phases at each call, so they hold
    // no pointer to an object of a scene that has since been closed.
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.tutorialRequested = [] {
        using com::Merrowin::Core::Example::CreationPhase;
        if (auto* making = CreationPhase::Instance.Get()) making->UpdateBakeryGameStatus();
    };
    // Only the bakery names its items' colours: its creams tint them.
    hooks.itemTint = [](const std::string& itemName) -> std::optional<engine::Color> {
        // None differs from white here: white is itself a tint the caller would apply.
        if (!instance) return std::nullopt;
        return ChangeColorForCream(itemName);
    };
    hooks.ingredientTaken = [](engine::Component& handler) {
        handler.CancelInvoke();
        if (auto* hint = IngredientsAnimation::Instance.Get(); hint && hint->LoopingAnim) hint->StopAnimation();
    };
    hooks.ingredientPlaced = [](engine::GameObject& ingredient) {
        // This hides an ingredient but must leave it alive, because its tag, parent and name are
        // read below.
        if (auto* baker = instance.Get()) baker->CheckBowlIsFull(&ingredient);
        // The kitchen tags its shelf items with this. The tin, which also arrives here, has no
        // such tag and stops at this line.
        if (!ingredient.CompareTag("FillItems")) return;
        engine::Transform* parent = ingredient.GetTransform()->Parent();
        // The kitchen puts the ingredients and the mixing bowl under one root, so a search down
        // from the ingredient's parent reaches the bowl's component.
        auto* bowl = parent ? parent->GetGameObject()->GetComponentInChildren<OnItemAdded>(true) : nullptr;
        if (bowl) bowl->OnItemPlaced(ingredient.Name());
    };
    hooks.ingredientReleased = [] {
        if (auto* hint = IngredientsAnimation::Instance.Get()) hint->NextAnimation();
    };
    hooks.decorationPlaced = &DecorationPlaced;
    hooks.decorationMissed = [] {
        auto* game = com::Merrowin::Core::GameController::Instance();
        if (const BakeryGameController* baker = instance.Get(); baker && game)
            game->shakeObj = baker->decoPhaseShakeObj;
    };
}

// Needs the exact name. An empty or unlisted one gives white, which leaves a picture's own colours
// unchanged.
engine::Color BakeryGameController::ChangeColorForCream(const std::string& creamName) {
    for (const Cream& cream : kCreams) {
        if (cream.name == creamName) return cream.tint;
    }
    return engine::Color::White();
}

// An unlisted item gets the target's present scale back, so setting the result changes nothing;
// without a target it is one.
engine::Vector3 BakeryGameController::ChangeSizeForBowAndSticker(const engine::GameObject* target,
                                                                 const std::string& itemName) {
    for (const Size& size : kSizes) {
        if (size.name == itemName) return size.scale;
    }
    return target ? target->GetTransform()->LocalScale() : engine::Vector3::One();
}

// Sorts two kinds of drop by name: "Bowl" is the kitchen's filled tin on its way to the oven, and
// anything else counts as an ingredient.
void BakeryGameController::CheckBowlIsFull(engine::GameObject* ingredient) {
    if (!ingredient) return;
    if (ingredient->Name() == "Bowl") {
        StartCoroutine(BowlIntoOven(ingredient));
        return;
    }
    PlayPoofEffect(ingredient);
    ingredient->SetActive(false);
    // The object and its name are added together, so the same index in both lists means the same
    // ingredient.
    DiabledTututorialObject.emplace_back(ingredient);
    bowlContents.push_back(ingredient->Name());
    ++bowlIngredientsCounts;
    // Passes the count by value as this drop's own number. With four needed, the coroutines of
    // drops 1 to 3 end early and only that of drop 4 moves the recipe on, even if all four are
    // waiting at once.
    StartCoroutine(CheckBowlComplete(bowlIngredientsCounts));
}

// Holds the tin by Ref because it may be destroyed during the wait; the recipe moves on even then.
engine::Routine BakeryGameController::BowlIntoOven(engine::Ref<engine::GameObject> bowl) {
    if (engine::GameObject* oven = CurrentOven()) {
        if (auto* door = oven->GetComponent<Microwave>()) door->SetDoorOpen(false);
    }
    // The tin disappears as the door shuts. The effect after the wait can still use its position
    // and parent, since hiding does not remove it.
    bowl->SetActive(false);
    co_await engine::Wait::Seconds(BakeryTable::kProfile.ovenDoorSeconds);
    if (bowl) PlayPoofEffect(bowl.Get());
    MoveToNextStep();
}

// Runs once per ingredient. The last one passes three waits in a row, so the next step begins
// after bowlCheckSeconds, bowlFullSeconds and bowlPopSeconds added together.
engine::Routine BakeryGameController::CheckBowlComplete(int dropNumber) {
    const auto& profile = BakeryTable::kProfile;
    co_await engine::Wait::Seconds(profile.bowlCheckSeconds);
    // Only the drop that filled the bowl moves on: drops quicker than the wait must not move it on twice.
    if (dropNumber != totalBowlIngredientsCounts) {
        // The bowl is still short, so only the tutorial is told to turn to another ingredient.
        if (auto* tutorial = TutorialManager::instance.Get()) tutorial->ChangeIngredientForMove();
        co_return;
    }
    co_await engine::Wait::Seconds(profile.bowlFullSeconds);
    if (auto* particles = ParticleController::Instance()) particles->OnItemPopUpSmall({0, 0, 0}, {1, 1, 1});
    co_await engine::Wait::Seconds(profile.bowlPopSeconds);
    // The kitchen sets ShowCaseParent to the shelf picture, which is empty by now and goes before
    // the next step starts.
    if (auto* bowl = OnItemAdded::Instance.Get(); bowl && bowl->ShowCaseParent) bowl->ShowCaseParent->SetActive(false);
    MoveToNextStep();
}

// Follows the game to its current phase and on to that phase's state controller. If one of them is
// missing, it logs an error and the recipe stays at its step.
void BakeryGameController::MoveToNextStep() {
    auto* game = com::Merrowin::Core::GameController::Instance();
    com::Merrowin::Core::Phase* phase = game ? game->currentPhase.Get() : nullptr;
    com::Merrowin::Core::StateMachine* machine = phase ? phase->stateController.Get() : nullptr;
    if (!machine) {
        engine::Log::Error("BakeryGameController: no recipe is running to move on");
        return;
    }
    machine->ChengeToNextState();
}

// Uses the selected index to find the ingredient arrangement, then reads the oven from the
// IngredientsAnimation below it, where the kitchen stored it. A gap anywhere along the way gives
// null.
engine::GameObject* BakeryGameController::CurrentOven() {
    using com::Merrowin::Core::Example::CreationPhase;
    const CreationPhase* making = CreationPhase::Instance.Get();
    const auto* game = com::Merrowin::Core::GameController::Instance();
    if (!making || !game) return nullptr;
    const auto index = game->SelectedIndexIn(making->ingredientArrangements.size(), "ingredientArrangements");
    const engine::GameObject* set = index ? making->ingredientArrangements[*index].Get() : nullptr;
    const auto* hint = set ? set->GetComponentInChildren<IngredientsAnimation>(true) : nullptr;
    return hint ? hint->Microwave.Get() : nullptr;
}

// Counts categories, not single decorations. With three menu entries, placing a liner, another
// liner, a topping and a ribbon reaches three only at the fourth drop, and the tutorial button is
// then switched off.
void BakeryGameController::CheckForDecorationComplete(const std::string& categoryName) {
    // A repeated category leaves before the size test, so the button is not switched off again by
    // later drops.
    if (std::find(decorations.begin(), decorations.end(), categoryName) != decorations.end()) return;
    decorations.push_back(categoryName);
    const auto* loader = decorationInventory.Get();
    // Without a loader the category is still recorded, but completion cannot be decided.
    if (!loader || decorations.size() != loader->getMenuData().size()) return;
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
}

// Id 1 is the cupcake and id 2 the cookies; other bakes have no decoration animators to stop here.
void BakeryGameController::DoneClicked() {
    switch (SelectedItemId()) {
        case 1:
            if (auto* cupcake = CupCakeAnimations::Instance.Get()) cupcake->DisableAllAnimators();
            break;
        case 2:
            if (auto* cookie = CookiesAnimations::Instance.Get()) cookie->DisableAllAnimator();
            break;
        default:
            break;
    }
}

void BakeryGameController::PlayPoofEffect(const engine::GameObject* at, float scale) {
    if (at) CelebrateAt(*this, *at, scale);
}

engine::GameObject* BakeryGameController::GetRandomEffect() {
    if (effects.empty()) {
        engine::Log::Error("BakeryGameController: no celebration effect to pick from");
        return nullptr;
    }
    const int count = static_cast<int>(effects.size());
    // Needed before the draw below: with one effect, the shift past the last index would give 1,
    // beyond the end of the list.
    if (count == 1) return effects.front().Get();
    // Draw from the others: the one returned last (at first, the first effect) is left out.
    const int last = std::clamp(PrevRandomVal, 0, count - 1);
    int pick = engine::Random::Range(0, count - 1);
    // Closes the gap left by the excluded index. With four effects and `last` 1, draws of 0, 1 and
    // 2 become 0, 2 and 3.
    if (pick >= last) ++pick;
    PrevRandomVal = pick;
    return effects[static_cast<std::size_t>(pick)].Get();
}
