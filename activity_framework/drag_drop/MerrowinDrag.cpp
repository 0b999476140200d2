/*
 * Turns the engine's pointer events into down, drag and up events that hand listeners the carried
 * object. The carried object is the relay's own until SetTransform names another, which may also
 * choose a drop target in advance on the ItemDragHandler2 beside it. During a drag the listeners
 * run first and the scene's rules follow: a sound in the main menu, reparenting and resizing in
 * the vehicle and farm scenes. These rules rely on the target the handler holds in
 * closestDistance.
 */
#include "activity_framework/drag_drop/MerrowinDrag.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::Events {

namespace {

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

// Whether the child at `index` of the scene object "Phases" is active in the hierarchy.
bool PhaseChildActive(int index) {
    engine::GameObject* phases = engine::GameObject::Find("Phases");
    // The count guards GetChild: index 2 needs at least three children. A missing "Phases" object
    // counts as an inactive phase.
    if (!phases || phases->GetTransform()->ChildCount() <= index) return false;
    return phases->GetTransform()->GetChild(index)->GetGameObject()->ActiveInHierarchy();
}

}  // namespace

engine::GameObject* MerrowinDrag::Carried() const { return m_Transform ? m_Transform.Get() : GetGameObject(); }

void MerrowinDrag::Start() {
    // An object handed over before Start is kept. sp then names the relay that started last.
    if (!m_Transform) m_Transform = GetGameObject();
    sp = this;
}

void MerrowinDrag::OnPointerDown(engine::PointerEventData&) {
    Clicked = true;
    m_OnPointerDown.Invoke(Carried());
}

void MerrowinDrag::OnPointerUp(engine::PointerEventData&) { OnPointerUpReleaseFunctionality(); }

void MerrowinDrag::OnPointerUpReleaseFunctionality() {
    // The flag changes before the listeners run, so they already see the relay as released.
    Clicked = false;
    m_OnPointerUp.Invoke(Carried());
}

void MerrowinDrag::OnDrag(engine::PointerEventData&) {
    m_OnPointerDrag.Invoke(Carried());
    ApplySceneDragRules();
}

void MerrowinDrag::SetTransform(engine::GameObject* carried) {
    m_Transform = carried;
    PreselectTarget(carried);
}

void MerrowinDrag::PreselectTarget(engine::GameObject* carried) {
    if (!carried || !PhaseChildActive(1)) return;
    auto* handler = GetComponent<Core::Example::ItemDragHandler2>();
    // A target already chosen is never replaced here, and objects that are not draggable copies
    // are ignored.
    if (!handler || handler->closestDistance || !carried->GetComponent<BakeryArrangement::DraggableItem>()) return;
    const std::string scene = ActiveScene();
    if (std::find(std::begin(kScenesWithoutPreselection), std::end(kScenesWithoutPreselection), scene) !=
        std::end(kScenesWithoutPreselection)) {
        return;
    }
    // The object's name serves as the category in this search. The call also clears isBeingHeld,
    // so it has to come before the press is handled; made later, it would stop the drag until the
    // next press.
    handler->SetClosestDistanceTarget(carried->Name());
}

void MerrowinDrag::ApplySceneDragRules() {
    const std::string scene = ActiveScene();
    if (scene == "MainMenu") {
        // Drag events arrive in quick succession; the flag lets the first one play the sound and
        // holds back those that follow.
        if (AudioPlayed) return;
        if (auto* audio = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) audio->PlayDragSound();
        AudioPlayed = true;
        Invoke("PlayDragAgain", kDragSoundSeconds, [this] { PlayDragAgain(); });
        return;
    }
    if (scene != "VehicleAssemblyNew" && scene != "FarmAnimals") return;
    if (PhaseChildActive(2)) return;
    auto* handler = GetComponent<Core::Example::ItemDragHandler2>();
    engine::GameObject* target = handler ? handler->closestDistance.Get() : nullptr;
    engine::GameObject* carried = m_Transform.Get();
    if (!target || !carried) return;
    // The carried object becomes a sibling of the target. This is repeated on each drag event that
    // gets this far.
    carried->GetTransform()->SetParent(target->GetTransform()->Parent(), true);
    if (carried->GetTransform()->ChildCount() == 0) return;
    // The new size goes to the first child, not to the carried object itself.
    auto* child = engine::RectTransform::Of(carried->GetTransform()->GetChild(0)->GetGameObject());
    const auto* targetRect = engine::RectTransform::Of(target);
    if (!child || !targetRect) return;
    const engine::Vector2 targetSize = targetRect->GetRect().Size();
    if (scene == "VehicleAssemblyNew") {
        child->SetSizeDelta(targetSize);
    } else if (carried->Name() == "BarnHouse") {
        child->SetSizeDelta({kBarnSize, kBarnSize});
    } else {
        // The target's width is used for both sides, giving a square: a target of 120 by 80 yields
        // 240 by 240.
        child->SetSizeDelta({targetSize.x * 2.0f, targetSize.x * 2.0f});
    }
}

}  // namespace com::Merrowin::Events
