/*
 * Carries a copy with the finger and decides on release whether it lands on a matching target. The
 * relay's events drive it while it is enabled: a press starts the hold, drags move the copy and
 * may scale it, and a release searches by the copy's category, then places or misses, and discards
 * the copy either way. closestDistance links the steps; it outlives a search without a match and
 * can be filled ahead of the release by the relay's preselection. The bakery and farm scenes, told
 * apart by scene name, add rules of their own.
 */
#include "activity_framework/drag_drop/ItemDragHandler2.h"

#include <algorithm>
#include <string>

#include "activity_framework/phases/GameController.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/PointerWorld.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::Core::Example {

namespace {

using BakeryArrangement::DraggableItem;
using Events::MerrowinDrag;

// Without a scene manager the name is empty, so the scene comparisons below fail and the general
// rules apply.
std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

// Gives nullptr both when there is no controller and when its tutorial is off, so callers need a
// single test.
TutorialController* OnTutorial() {
    TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialOn() ? tutorial : nullptr;
}

// A target without a PlaceHolder counts as free. The target itself must not be null.
bool IsPlaced(const engine::GameObject* target) {
    const auto* placeHolder = target->GetComponent<FlowerArrangement::PlaceHolder>();
    return placeHolder && placeHolder->itemPlaced;
}

}  // namespace

void ItemDragHandler2::Awake() { startingPos = GetTransform()->Position(); }

MerrowinDrag* ItemDragHandler2::Relay() const {
    // Nothing is stored here; OnEnable keeps the result in m_Drag so that OnDisable detaches from
    // the same relay.
    if (MerrowinDrag* set = m_Drag.Get()) return set;
    return GetComponent<MerrowinDrag>();
}

void ItemDragHandler2::OnEnable() {
    MerrowinDrag* relay = Relay();
    if (!relay) return;
    m_Drag = relay;
    relay->OnDownPointer().Add(this, &ItemDragHandler2::OnPointerDown);
    // Subscribing through OnRelayUp reaches the virtual OnPointerUp, so a game's own release is
    // called without subscribing again.
    relay->OnUpPointer().Add(this, &ItemDragHandler2::OnRelayUp);
    relay->OnDragPointer().Add(this, &ItemDragHandler2::OnDrag);
}

void ItemDragHandler2::OnDisable() {
    MerrowinDrag* relay = m_Drag.Get();
    if (!relay) return;
    relay->OnDownPointer().Remove(this, &ItemDragHandler2::OnPointerDown);
    relay->OnUpPointer().Remove(this, &ItemDragHandler2::OnRelayUp);
    relay->OnDragPointer().Remove(this, &ItemDragHandler2::OnDrag);
}

void ItemDragHandler2::ResetPosition() { GetTransform()->SetPosition(startingPos); }

engine::GameObject* ItemDragHandler2::NearestMatching(const std::vector<engine::Ref<engine::GameObject>>& targets,
                                                      const engine::Vector3& point, const std::string& optionName,
                                                      bool skipPlaced) {
    return Utils::Snap::Nearest(targets, point, [&](const engine::GameObject& target) {
        // The text may stand anywhere in the name and case matters: "Cake" matches "Cake1" and
        // "BigCake" but not "cake1". An empty optionName would match every name, which is why the
        // base release skips the search for it.
        return (!skipPlaced || !IsPlaced(&target)) && target.Name().find(optionName) != std::string::npos;
    });
}

void ItemDragHandler2::SetClosestDistanceTarget(const std::string& optionName) {
    const bool bakery = ActiveScene() == "BakeryMain";
    // Only the bakery passes over targets already filled; elsewhere a filled target can be chosen
    // again.
    if (engine::GameObject* nearest =
            NearestMatching(snapPositions, Utils::PointerWorld::Point(), optionName, bakery)) {
        closestDistance = nearest;
    }
    // A target left from an earlier search prevents this fallback. When it does run, list order
    // decides and not distance.
    if (bakery && !closestDistance) {
        // Every matching target is taken: the first of them still receives the drop.
        for (const auto& target : snapPositions) {
            if (target && target->Name().find(optionName) != std::string::npos) {
                closestDistance = target;
                break;
            }
        }
    }
    isBeingHeld = false;
}

void ItemDragHandler2::OnPointerDown(engine::GameObject* /*carried*/) {
    // sp is the relay shared through MerrowinDrag::Start, which need not be the one this handler
    // listens to.
    if (MerrowinDrag* relay = MerrowinDrag::sp.Get()) relay->Clicked = true;
    isBeingHeld = true;
    if (TutorialController* tutorial = OnTutorial()) tutorial->TogglePointer(false);
}

void ItemDragHandler2::OnDrag(engine::GameObject* carried) {
    if (!carried || !isBeingHeld) return;
    const engine::Vector3 point = Utils::PointerWorld::Point();
    engine::Transform* transform = carried->GetTransform();
    transform->SetPosition({point.x, point.y, 0.0f});
    if (ActiveScene() == "FarmAnimals") {
        const float y = transform->LocalPosition().y;
        // Both band limits are exclusive, and leaving the band does not undo the growth.
        if (y > kFarmBandLow && y < kFarmBandHigh) {
            const auto grow = static_cast<float>(engine::Time::DeltaTime());
            const engine::Vector3 scale = transform->LocalScale();
            // Each drag event in the band adds the frame time: at 0.02 s a scale of 1.0 becomes
            // 1.02. Growth stops at 1.5, and a copy that enters at 0.5 jumps straight to 0.8.
            transform->SetLocalScale({std::clamp(scale.x + grow, kFarmMinScale, kFarmMaxScale),
                                      std::clamp(scale.y + grow, kFarmMinScale, kFarmMaxScale), 0.0f});
        }
    }
    // Derived classes are called last, so they see the position and scale of this event.
    OnDragCalled(carried);
}

void ItemDragHandler2::ShowTutorialPointer() {
    if (TutorialController* tutorial = OnTutorial()) tutorial->TogglePointer(true);
}

void ItemDragHandler2::OnPointerUp(engine::GameObject* carried) {
    // The hand comes back before the null check, so a release that carries nothing still shows it.
    ShowTutorialPointer();
    if (!carried) return;
    if (MerrowinDrag* relay = MerrowinDrag::sp.Get()) relay->Clicked = false;
    auto* copy = carried->GetComponent<DraggableItem>();
    if (!copy) return;
    // A copy without a category skips the search and is tested against the target already in
    // closestDistance.
    if (!copy->optionName.empty()) SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    if (target && Utils::Snap::CanSnap(carried->GetTransform()->Position(), target->GetTransform()->Position(),
                                       kBaseSnapDistance)) {
        PlaceDecoration(*copy, target);
    } else {
        MissDecoration();
    }
    // The discard comes last because the hooks and the placeholder are still given the copy or its
    // data. An object without a DraggableItem has returned earlier and is left alone.
    DraggableItem::Discard(carried);
}

void ItemDragHandler2::PlaceDecoration(DraggableItem& copy, engine::GameObject* target) {
    PlayPoofEffect(target);
    // No replacement pictures ship with the app: the placed picture is the copy's own.
    const engine::SpritePtr placed = copy.m_sprite ? copy.m_sprite->GetSprite() : nullptr;
    if (auto* image = target->GetComponent<engine::Image>(); image && placed) {
        image->SetSprite(placed);
        // White shows the sprite in its own colours; a tint on the copy is not carried over. The
        // hook below runs afterwards and so can still change the colour.
        image->SetColor(engine::Color::White());
    }
    if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->decorationPlaced) {
        hooks->decorationPlaced(copy, *target);
    }
    // The placeholder hears of the item after the hook, so the hook runs before this drop is
    // recorded there.
    if (auto* placeHolder = target->GetComponent<FlowerArrangement::PlaceHolder>()) {
        placeHolder->OnItemPlaced(copy.itemName);
    }
}

void ItemDragHandler2::MissDecoration() {
    if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->decorationMissed) {
        hooks->decorationMissed();
    }
    // The shake is common to all scenes, while the wrong-answer sound below is the bakery's alone.
    if (GameController* game = GameController::Instance()) game->PlayShakeEffect();
    if (ActiveScene() != "BakeryMain") return;
    if (auto* audio = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) audio->PlayWrongAnswer();
}

void ItemDragHandler2::PlayPoofEffect(const engine::GameObject* at) {
    GameController* game = GameController::Instance();
    engine::ParticleSystem* poof = game ? game->commonPoofEffect.Get() : nullptr;
    if (!poof || !at) return;
    // Moving the parent keeps the effect's own offset inside it; an effect without a parent stays
    // where it is.
    if (engine::Transform* holder = poof->GetTransform()->Parent()) holder->SetPosition(at->GetTransform()->Position());
}

engine::GameObject* ItemDragHandler2::GetChildWithTag(const engine::GameObject* object) {
    return DraggableItem::GetChildWithTag(object);
}

}  // namespace com::Merrowin::Core::Example
