/*
 * Decides what happens when a dragged copy is let go. OnPointerUp finds the nearest target of the
 * copy's category and passes a close drop to Hit, which swaps the target's picture, informs the
 * menu, hints and placeholder, and schedules the item's animation; a miss shakes the party and
 * discards the copy. The item's name is the key throughout: PlacedSprite finds the picture by it
 * and PlayAnimations the scene object. Shared state sits elsewhere, the party in the decoration
 * phase and the first-cake flag in the overlay.
 */
#include "arrangement_games/birthday_party/BirthdayPartyItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/LockableMenuController.h"
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/birthday_party/BirthdayPartyDecorationPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartyGameController.h"
#include "arrangement_games/birthday_party/BirthdayPartyGameHUDManager.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "arrangement_games/birthday_party/PartyAnimation.h"
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using Table = BirthdayPartyTable;

// Must match the label's name in the party builder, where the wording's clip also switches the
// label on by that name.
constexpr const char* kWordingText = "Text";
constexpr float kBounce = 0.06f;
constexpr double kBounceSeconds = 0.35;

// The active object of that name at any depth under `parent`.
engine::Transform* FindActive(engine::Transform* parent, std::string_view name) {
    // Depth first: a child is tested before its own subtree, and that before the next sibling. An
    // inactive object hides everything below it from the search, and `parent` itself is not
    // tested.
    for (engine::Transform* child : parent->Children()) {
        if (!child->GetGameObject()->ActiveSelf()) continue;
        if (child->GetGameObject()->Name() == name) return child;
        if (engine::Transform* deeper = FindActive(child, name)) return deeper;
    }
    return nullptr;
}

// One wording shows on the wall at a time: the others of the party go back to blank.
void HideOtherWordings(engine::Transform* group, int party, std::string_view shown) {
    if (party < 0 || party >= static_cast<int>(Table::kParties.size())) return;
    for (const char* wording : Table::kParties[static_cast<std::size_t>(party)].wordings) {
        if (shown == wording) continue;
        engine::Transform* other = FindActive(group, wording);
        if (!other) continue;
        for (engine::Transform* child : other->Children()) {
            // Just the label is switched off. The wording object stays active, because FindActive
            // would not find an inactive one when its banner is placed later.
            if (child->GetGameObject()->Name() == kWordingText) child->GetGameObject()->SetActive(false);
        }
    }
}

MerrowinAudioController* Audio() { return MerrowinAudioController::Instance(); }

}  // namespace

void BirthdayPartyItemDragHandler::OnEnable() {
    ItemDragHandler2::OnEnable();
    menuController = engine::GameObject::FindObjectOfType<com::Merrowin::Core::LockableMenuController>();
}

void BirthdayPartyItemDragHandler::OnDisable() {
    menuController = nullptr;
    ItemDragHandler2::OnDisable();
}

void BirthdayPartyItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    ShowTutorialPointer();
    if (!carried) return;
    if (auto* relay = com::Merrowin::Events::MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a target of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    // An empty category is already ruled out, since a search for an empty string succeeds in any
    // name. With "Cake", a target kept from earlier and called "Wall" fails the name test and
    // counts as a miss however near it is.
    if (matches &&
        com::Merrowin::Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                            Table::kProfile.dropDistance)) {
        Hit(copy->optionName, *carried, *target);
        return;
    }
    if (auto* game = com::Merrowin::Core::GameController::Instance()) game->PlayShakeEffect();
    DraggableItem::Discard(carried);
    if (auto* audio = Audio()) audio->PlayWrongAnswer();
}

void BirthdayPartyItemDragHandler::Hit(const std::string& category, engine::GameObject& copy,
                                       engine::GameObject& target) {
    // Copied out because the copy is discarded below while the delayed animation still needs the
    // name.
    const std::string itemName = copy.Name();
    // An item without a placed picture leaves the target, the menu and the hints alone; the burst,
    // the sounds and the cake's song below still follow.
    if (engine::SpritePtr sprite = PlacedSprite(itemName)) {
        if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
        if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
        if (auto* image = target.GetComponent<engine::Image>()) {
            image->SetSprite(std::move(sprite));
            image->SetAlpha(1.0f);
        }
        if (auto* menu = menuController.Get()) menu->OnItemUsed(category);
        if (auto* placeHolder = target.GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>())
            placeHolder->OnItemPlaced(itemName);
        // The party is read at the drop and captured, so the delayed call plays for the party that
        // was decorated even if another is shown by then.
        const int party = BirthdayPartyDecorationPhase::ActiveParty();
        // On the phase, which stays while the sub-menu's buttons come and go.
        if (BirthdayPartyDecorationPhase* phase = BirthdayPartyDecorationPhase::Instance.Get()) {
            phase->Invoke("PlayItemAnimation", Table::kProfile.animationDelay,
                          [itemName, party] { PlayAnimations(itemName, party); });
        }
        // What has no animation of its own (the presents) still answers the drop with a little bounce.
        if (!Table::AnimationFor(party, itemName).object) {
            engine::TransformTweens::PunchScale(target.GetTransform(), {kBounce, kBounce, 0}, kBounceSeconds, 6);
        }
        if (PlayBoxTutorialAnimation* boxes = PlayBoxTutorialAnimation::Instance.Get()) boxes->StopAnimation(category);
    }
    Burst(category, target);
    DraggableItem::Discard(&copy);
    if (auto* game = BirthdayPartyGameController::instance.Get()) game->PlayCorrectSound();
    if (auto* audio = Audio()) audio->PlayRightAnswer();
    BirthdayPartyGameHUDManager* hud = BirthdayPartyGameHUDManager::Instance.Get();
    // The flag lives on the overlay and is cleared before playing, so later cakes do not restart
    // the song; with no overlay it does not start.
    if (category == "Cake" && hud && hud->FirstimePlay) {
        hud->FirstimePlay = false;
        if (auto* game = BirthdayPartyGameController::instance.Get()) game->PlayBirthdaySound();
    }
}

void BirthdayPartyItemDragHandler::Burst(const std::string& category, engine::GameObject& target) {
    BirthdayPartyGameController* game = BirthdayPartyGameController::instance.Get();
    const engine::GameObject* effect = game ? game->GetRandomEffect() : nullptr;
    if (!effect) return;
    // The burst goes under the target's parent, so the target's own bounce does not scale it.
    engine::GameObject* burst = engine::Instantiate(effect, target.GetTransform()->Parent(), false);
    burst->GetTransform()->SetPosition(target.GetTransform()->Position());
    // A table's burst moves to TargetObj when one is set; other categories burst at the target's
    // position.
    if (category == "Table" && game->TargetObj)
        burst->GetTransform()->SetPosition(game->TargetObj->GetTransform()->Position());
    // The template is hidden and so is its copy, which has to be activated before it plays.
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    engine::Object::Destroy(burst, Table::kProfile.effectSeconds);
}

engine::SpritePtr BirthdayPartyItemDragHandler::PlacedSprite(const std::string& itemName) {
    const BirthdayPartyGameController* game = BirthdayPartyGameController::instance.Get();
    const auto* loader = game ? game->inventoryLoader.Get() : nullptr;
    if (!loader || !loader->inventoryMapperOnPlaced) return nullptr;
    engine::SpritePtr found;
    for (const auto& category : loader->inventoryMapperOnPlaced->GetResource().menuItems) {
        for (const auto& item : category.menuSubItems) {
            // No early exit: a later item of the same name replaces an earlier find, and with no
            // match the result is null.
            if (item.name == itemName) found = item.sprite;
        }
    }
    return found;
}

void BirthdayPartyItemDragHandler::PlayAnimations(const std::string& itemName, int party) {
    const Table::Play play = Table::AnimationFor(party, itemName);
    engine::GameObject* group = BirthdayPartyDecorationPhase::PartyGroup(party);
    // An item with no animation has a null object, which has to be ruled out before it is used as
    // a name.
    if (!group || !play.object) return;
    engine::Transform* found = FindActive(group->GetTransform(), play.object);
    if (!found) return;
    // Only wordings exclude one another; other objects just play their operation.
    if (std::string_view(play.object).starts_with("Wordings")) {
        HideOtherWordings(group->GetTransform(), party, play.object);
    }
    if (auto* animation = found->GetGameObject()->GetComponent<PartyAnimation>())
        animation->PlayOperation(play.operation);
}
