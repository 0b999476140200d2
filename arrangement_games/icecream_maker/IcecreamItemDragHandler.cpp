/*
 * Decides what happens when a dragged item is let go. OnPointerUp finds the nearest spot, checks
 * its category and distance, and looks up the placed picture; the copy is then placed, rejected
 * with a shake, or sent back to its button. Place updates the spot, the hints and the menu, and
 * starts the clip and the poof. The treat comes from IcecreamDecorationPhase, the pictures and
 * effects from IcecreamGameController, and the names of the carried copy and of the spots tie
 * these together.
 */
#include "arrangement_games/icecream_maker/IcecreamItemDragHandler.h"

#include <string_view>

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/LockableMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/phases/GameController.h"
#include "arrangement_games/icecream_maker/IceCandyAnimations.h"
#include "arrangement_games/icecream_maker/IceConeAnimations.h"
#include "arrangement_games/icecream_maker/IcecreamDecorationPhase.h"
#include "arrangement_games/icecream_maker/IcecreamGameController.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "arrangement_games/icecream_maker/StrawberryIceAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using Table = IcecreamTable;

// May be nullptr; callers test it, so a drop still works without sound.
MerrowinAudioController* Audio() { return Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>(); }

// The active object of that name at any depth under `parent`.
engine::Transform* FindActive(engine::Transform* parent, std::string_view name) {
    for (engine::Transform* child : parent->Children()) {
        // An inactive child is skipped with everything below it, so a match lies on an active path
        // under the parent. The search goes depth first and the parent itself is not tested.
        if (!child->GetGameObject()->ActiveSelf()) continue;
        if (child->GetGameObject()->Name() == name) return child;
        if (engine::Transform* deeper = FindActive(child, name)) return deeper;
    }
    return nullptr;
}

// The animation component of that kind on the shown treat's "Toppings", or nullptr: an item that names
// another treat's clip plays nothing here.
template <class T>
T* ShownAnimations() {
    // With no treat shown, ActiveTreat gives -1, TreatGroup gives nullptr, and the result is
    // nullptr as well.
    engine::GameObject* treat = IcecreamDecorationPhase::TreatGroup(IcecreamDecorationPhase::ActiveTreat());
    engine::Transform* host = treat ? FindActive(treat->GetTransform(), Table::kAnimationHost) : nullptr;
    return host ? host->GetGameObject()->GetComponent<T>() : nullptr;
}

// The number of "<prefix>1" ... "<prefix>5" (or 3), or 0.
int Numbered(std::string_view name, std::string_view prefix, int last) {
    // Exactly one character may follow the prefix, and case counts. With prefix "Toppings" and
    // last 3, "Toppings2" gives 2, while "Toppings4", "Toppings10" and "toppings2" give 0.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 1) return 0;
    const int n = name.back() - '0';
    return n >= 1 && n <= last ? n : 0;
}

}  // namespace

void IcecreamItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    // Looked up again on each enable and dropped on disable. It may find nothing, which Place
    // allows for.
    menuController = engine::GameObject::FindObjectOfType<com::Merrowin::Core::LockableMenuController>();
}

void IcecreamItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

void IcecreamItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    // Comes before the null check, so the tutorial pointer returns even when nothing was carried.
    ShowTutorialPointer();
    if (!carried) return;
    // The drag relay is released before any of the outcomes below, so each early return leaves it
    // unclicked.
    if (com::Merrowin::Events::MerrowinDrag* relay = com::Merrowin::Events::MerrowinDrag::sp.Get())
        relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    // The copy's optionName is its category. This call updates closestDistance, which is read
    // next.
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a spot of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    // The target's name must contain the category, and the copy must also pass the snap test
    // against dropDistance. The category test comes first because it also covers a null target,
    // which the distance test would dereference.
    if (!matches ||
        !com::Merrowin::Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                             Table::kProfile.dropDistance)) {
        // The object that shakes is the treat group stored in shakeObj when the decoration
        // started.
        if (com::Merrowin::Core::GameController* game = com::Merrowin::Core::GameController::Instance())
            game->PlayShakeEffect();
        DraggableItem::Discard(carried);
        if (MerrowinAudioController* audio = Audio()) audio->PlayWrongAnswer();
        return;
    }
    // Looked up before the spot is touched, so a failed lookup leaves the treat, the menu and the
    // hints unchanged. The copy must carry the exact name of its sub-item.
    engine::SpritePtr sprite = PlacedSprite(carried->Name());
    if (!sprite) {
        engine::Log::Error("IcecreamItemDragHandler: no sub-item named " + carried->Name() + ", the copy goes back");
        SendHome(*carried);
        return;
    }
    Place(copy->optionName, *carried, *target, std::move(sprite));
}

// Carries out an accepted drop. The caller has already checked category, distance and sprite, so
// nothing is tested again here. A spot that is already filled simply takes the new picture.
void IcecreamItemDragHandler::Place(const std::string& category, engine::GameObject& copy, engine::GameObject& target,
                                    engine::SpritePtr sprite) {
    MerrowinAudioController* audio = Audio();
    if (audio) audio->PlayDropSound();
    if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
    if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
    if (auto* image = target.GetComponent<engine::Image>()) {
        image->SetSprite(std::move(sprite));
        // Full alpha turns the empty spot's look into a placed item, and the result phase copies
        // just the spots whose alpha has reached 1.
        image->SetAlpha(1.0f);
    }
    if (com::Merrowin::Core::LockableMenuController* menu = menuController.Get()) menu->OnItemUsed(category);
    // The clip is chosen by the copy's name, so this has to come before the copy is discarded.
    CheckForAnimation(copy.Name());
    PlayEffect(category, target);
    DraggableItem::Discard(&copy);
    if (audio) audio->PlayRightAnswer();
}

void IcecreamItemDragHandler::SendHome(engine::GameObject& copy) {
    // Back to the button it came from, then gone: it never stays lying where it was let go.
    engine::TransformTweens::Move(copy.GetTransform(), GetTransform()->Position(), kHomeSeconds)
        .OnComplete([ref = engine::Ref<engine::GameObject>(&copy)] {
            // The copy can be destroyed by something else during the 0.3 seconds of the move; the
            // Ref is then empty and nothing is discarded twice.
            if (ref) DraggableItem::Discard(ref.Get());
        });
}

void IcecreamItemDragHandler::PlayEffect(const std::string& category, const engine::GameObject& target) {
    IcecreamGameController* game = IcecreamGameController::instance.Get();
    const engine::Template* effect = game ? game->GetRandomEffect() : nullptr;
    // The poof becomes a sibling of the spot, not its child, so the spot's local position can be
    // copied directly and the spot's own scale does not affect it.
    engine::Transform* parent = target.GetTransform()->Parent();
    if (!effect || !parent) return;
    engine::GameObject* poof = effect->Instantiate(parent);
    if (!poof) return;
    const float scale = category == Table::kFruits ? Table::kProfile.fruitEffectScale : Table::kProfile.effectScale;
    poof->GetTransform()->SetLocalPosition(target.GetTransform()->LocalPosition());
    poof->GetTransform()->SetLocalScale({scale, scale, scale});
    poof->SetActive(true);
    for (engine::ParticleSystem* system : poof->GetComponentsInChildren<engine::ParticleSystem>()) system->Play(false);
    // Removal is by time: the poof goes after effectSeconds, whether or not its particles have
    // finished.
    engine::Object::Destroy(poof, Table::kProfile.effectSeconds);
}

// Names that belong to a single treat are tested first, then the shared ones by the treat shown.
// Case separates "toppings2", the lolly's, from "Toppings2", which plays on the cone or the cup.
// ShownAnimations returns nullptr when the shown treat lacks the component, so "Vanilla" dropped
// on a cup plays nothing.
void IcecreamItemDragHandler::CheckForAnimation(const std::string& itemName) {
    const int treat = IcecreamDecorationPhase::ActiveTreat();
    const std::string_view name = itemName;
    if (name == "Vanilla") {
        if (auto* cone = ShownAnimations<IceConeAnimations>()) cone->PlayVenillaAnimation();
    } else if (name == "ChocolateSauce") {
        if (auto* cup = ShownAnimations<StrawberryIceAnimation>()) cup->PlayChocoSauceStrawberryAnimation();
    } else if (const int n = Numbered(name, "toppings", 3)) {
        if (auto* lolly = ShownAnimations<IceCandyAnimations>()) {
            if (n == 1) lolly->PlayTop1CandyAnimation();
            if (n == 2) lolly->PlayTop2CandyAnimation();
            if (n == 3) lolly->PlayTop3CandyAnimation();
        }
    } else if (treat == Table::kCone) {
        auto* cone = ShownAnimations<IceConeAnimations>();
        if (!cone) return;
        if (name == "ChocoSauce") cone->PlayChocoSauceAnimation();
        if (const int top = Numbered(name, "Toppings", 3)) {
            if (top == 1) cone->PlayTop1Animation();
            if (top == 2) cone->PlayTop2Animation();
            if (top == 3) cone->PlayTop3Animation();
        }
        // A name that is no numbered fruit gives 0, which counts as false, so PlayfruitAnimation
        // receives 1 to 5.
        if (const int fruit = Numbered(name, "fruit", 5)) cone->PlayfruitAnimation(fruit);
    } else if (treat == Table::kLolly) {
        auto* lolly = ShownAnimations<IceCandyAnimations>();
        if (!lolly) return;
        // "ChocoSauce" is shared by cone and lolly, and "VanillaSauce" by lolly and cup, so the
        // shown treat decides which clip runs.
        if (name == "ChocoSauce") lolly->PlayChocoSauceCandyAnimation();
        if (name == "VanillaSauce") lolly->PlayVenillaSauceCandyAnimation();
    } else if (treat == Table::kCup) {
        auto* cup = ShownAnimations<StrawberryIceAnimation>();
        if (!cup) return;
        if (name == "VanillaSauce") cup->PlayVenillaSauceStrawberryAnimation();
        if (const int top = Numbered(name, "Toppings", 3)) {
            if (top == 1) cup->PlayTop1StrawberryAnimation();
            if (top == 2) cup->PlayTop2StrawberryAnimation();
            if (top == 3) cup->PlayTop3StrawberryAnimation();
        }
        if (const int fruit = Numbered(name, "fruit", 5)) cup->PlayfruitStrawberryAnimation(fruit);
    }
}

engine::SpritePtr IcecreamItemDragHandler::PlacedSprite(const std::string& itemName) {
    const IcecreamGameController* game = IcecreamGameController::instance.Get();
    const auto* loader = game ? game->inventoryLoader.Get() : nullptr;
    // A missing controller, loader or inventory gives the same nullptr as an unknown name, and
    // OnPointerUp answers each by sending the copy home.
    if (!loader || !loader->inventoryMapperOnPlaced) return nullptr;
    engine::SpritePtr found;
    for (const auto& category : loader->inventoryMapperOnPlaced->GetResource().menuItems) {
        for (const auto& item : category.menuSubItems) {
            // The loops run on after a match, so a later sub-item of the same name, even in
            // another category, replaces the earlier one.
            if (item.name == itemName) found = item.sprite;
        }
    }
    return found;
}
