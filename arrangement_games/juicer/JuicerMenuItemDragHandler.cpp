/*
 * Settles what happens when a garnish is let go over the glass. OnPointerUp reads the category
 * from the carried DraggableItem, looks for the nearest target of that category and checks the
 * distance. A hit goes through Place, which changes the target and tells the hints and the
 * decoration phase, and then through Celebrate, which plays a copied effect. A miss changes
 * nothing on the glass. The controller and the phase are reached through their static instances,
 * which are checked for null before use.
 */
#include "arrangement_games/juicer/JuicerMenuItemDragHandler.h"

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/juicer/JuicerDecorationPhase.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerPlaceholder.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/changefruit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/MenuButtonAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

namespace com::Merrowin::juicer {

namespace {

using BakeryArrangement::DraggableItem;
constexpr auto& kProfile = JuicerTable::kProfile;

void Celebrate(const std::string& category, engine::GameObject& target) {
    JuicerGameController* game = JuicerGameController::instance.Get();
    if (!game) return;
    const bool decor = category == JuicerTable::kJuiceDecor;
    const engine::GameObject* effect = decor ? game->GetRandomEffectWithoutStarAnimation() : game->GetRandomEffect();
    if (!effect) return;
    // Copied beside the target, not under it: JuicerPlaceholder switches off the target's children
    // on a drop, and the target's dance would scale and turn the effect too.
    engine::GameObject* burst = engine::Instantiate(effect, target.GetTransform()->Parent(), false);
    burst->GetTransform()->SetPosition(target.GetTransform()->Position());
    const float scale = decor ? kProfile.decorEffectScale : kProfile.fruitEffectScale;
    burst->GetTransform()->SetLocalScale({scale, scale, scale});
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    engine::Object::Destroy(burst, kProfile.garnishEffectSeconds);
}

}  // namespace

void JuicerMenuItemDragHandler::Awake() {
    ItemDragHandler2::Awake();
    home_ = GetTransform()->LocalPosition();
}

void JuicerMenuItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    // Nothing carried, or an object without a DraggableItem, ends the call here, without a sound
    // and without the return to the tray.
    if (!carried) return;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    // optionName holds the category, not the garnish's own name. An empty one is refused below,
    // because find would match it in every target name.
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    // The search keeps its last target when nothing matches: a target of another category never takes a drop.
    const bool matches =
        target && !copy->optionName.empty() && target->Name().find(copy->optionName) != std::string::npos;
    MerrowinAudioController* audio = MerrowinAudioController::Instance();
    if (matches && Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                        kProfile.garnishDistance)) {
        Place(copy->optionName, carried->Name(), *target);
        Celebrate(copy->optionName, *target);
        if (audio) audio->PlayRightAnswer();
    } else {
        if (audio) audio->PlayWrongAnswer();
        if (Core::GameController* game = Core::GameController::Instance()) game->PlayShakeEffect();
    }
    // The tray keeps its garnishes: the one let go goes back to its place.
    GetTransform()->SetLocalPosition(home_);
}

void JuicerMenuItemDragHandler::Place(const std::string& category, const std::string& itemName,
                                      engine::GameObject& target) {
    PlayPoofEffect(&target);
    engine::SpritePtr sprite = JuicerDecorationPhase::PlacedSprite(itemName);
    // Without a picture for this name the drop ends after the poof, before the target, the hints
    // or the phase are touched.
    if (!sprite) return;
    if (category != JuicerTable::kJuiceDecor) ShowTutorialPointer();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayDropSound();
    if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->StopAnimation();
    if (MenuButtonAnimation* hint = MenuButtonAnimation::instance.Get()) hint->NextAnim(category);
    if (auto* image = target.GetComponent<engine::Image>()) {
        image->SetSprite(std::move(sprite));
        image->SetAlpha(1.0f);
    }
    if (JuicerDecorationPhase* phase = JuicerDecorationPhase::Instance.Get()) phase->OnItemUsed(category);
    if (auto* placeholder = target.GetComponent<JuicerPlaceholder>()) placeholder->OnItemPlaced(itemName);
    PlayGarnishAnimation(itemName);
}

// Works from the garnish's name alone, so it can be called without a drop. The table gives its
// category, which is also the name of the spot object holding the changefruit; an unknown name or
// an object that isn't found plays nothing.
void JuicerMenuItemDragHandler::PlayGarnishAnimation(const std::string& itemName) {
    const JuicerTable::Garnish* garnish = JuicerTable::FindGarnish(itemName);
    if (!garnish) return;
    engine::GameObject* object = engine::GameObject::Find(garnish->category);
    if (auto* animation = object ? object->GetComponent<changefruit>() : nullptr)
        animation->Play(garnish->animation, garnish->logLine);
}

}  // namespace com::Merrowin::juicer
