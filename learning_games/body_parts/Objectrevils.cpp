/*
 * Marks a slot as filled when an object with the same tag touches it, or on request without a
 * drag. The trigger callbacks and manuallyComplete both go through Fill, which colours the slot,
 * sets iscompleted and sends the star burst; only after that is the manager's isBodypartComplete
 * called. A filled slot ignores further touches until Empty clears the flag.
 */
#include "learning_games/body_parts/Objectrevils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "learning_games/body_parts/BodyPartTable.h"
#include "learning_games/body_parts/BodypartManager.h"

void Objectrevils::Start() {
    if (!manager) manager = engine::GameObject::FindObjectOfType<BodypartManager>();
}

void Objectrevils::OnTriggerEnter2D(engine::Collider2D& other) { OnTriggerStay2D(other); }

void Objectrevils::OnTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject* copy = other.GetGameObject();
    // Stay repeats for as long as the contact lasts, so iscompleted lets just the first matching
    // touch through; without it the click, the burst and the completion call would repeat.
    if (iscompleted || !copy->CompareTag(GetGameObject()->Tag())) return;
    engine::Log::AppInfo(kPickedLog);
    BodypartManager* controller = manager.Get();
    if (controller && controller->asource && controller->buttonClick) {
        controller->asource->PlayOneShot(controller->buttonClick);
    }
    Fill();
    if (auto* image = copy->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (controller) controller->isBodypartComplete();
}

void Objectrevils::manuallyComplete() {
    engine::Log::AppInfo(kPickedLog);
    Fill();
    // The scene search covers a call that comes before Start has set manager.
    if (BodypartManager* controller =
            manager ? manager.Get() : engine::GameObject::FindObjectOfType<BodypartManager>()) {
        controller->isBodypartComplete();
    }
}

void Objectrevils::Fill() {
    if (auto* image = GetGameObject()->GetComponent<engine::Image>()) image->SetColor(BodyPartTable::kFilledSlot);
    iscompleted = true;
    const engine::Vector3 at = GetTransform()->Position();
    BodypartManager* controller = manager ? manager.Get() : engine::GameObject::FindObjectOfType<BodypartManager>();
    if (controller) controller->EmitStarburst({at.x, at.y, BodyPartTable::kStarburstZ});
}

void Objectrevils::disableOptionPrefabs() {
    Invoke("disableOptionPrefabs", 0, [this] {
        if (optionPrefab) optionPrefab->SetActive(false);
        if (engine::GameObject* hint = Hint()) hint->SetActive(false);
    });
}

void Objectrevils::Empty() {
    if (auto* image = GetGameObject()->GetComponent<engine::Image>()) image->SetColor(BodyPartTable::kEmptySlot);
    iscompleted = false;
}

engine::GameObject* Objectrevils::Hint() const {
    // The hint is whichever child stands first, so the order of the slot's children matters; a
    // slot without children gives null.
    engine::Transform* t = GetTransform();
    return t->ChildCount() > 0 ? t->GetChild(0)->GetGameObject() : nullptr;
}

void Objectrevils::PlayName() {
    if (auto* voice = GetGameObject()->GetComponent<engine::AudioSource>()) voice->Play();
}
