/*
 * Caches an object's name and components on waking, so that a step can match it by name and its
 * collider can be switched without another lookup.
 */
#include "activity_framework/state_machine/Element.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/audio/MerrowinAudioController.h"

void Element::Awake() {
    elementName = Name();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    elementCollider = GetComponent<engine::BoxCollider2D>();
}

void Element::ToggleCollider(bool enabled) {
    if (auto* collider = elementCollider.Get()) collider->SetEnabled(enabled);
}

void Element::PlaySelectedObjectAudio() {
    // An item without a clip stays silent.
    if (!itemAudio) return;
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlaySelectedAudio(itemAudio);
}
