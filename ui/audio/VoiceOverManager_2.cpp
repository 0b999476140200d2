/*
 * Finds a narration clip by number and plays it through the shared MerrowinAudioController.
 * Disabling or destroying the component also destroys obj.
 */
#include "ui/audio/VoiceOverManager_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

constexpr char kIdSeparator = '@';

}  // namespace

std::shared_ptr<const engine::AudioClip> VoiceOverManager_2::FindClip(int a_id) const {
    const std::string id = std::to_string(a_id);
    for (const auto& clip : audioClip) {
        if (!clip) continue;
        const std::string& name = clip->Name();
        // Compares the whole prefix, so "12@intro" matches 12 but not 1. A name without the
        // separator is compared in full.
        if (name.substr(0, name.find(kIdSeparator)) == id) return clip;
    }
    return nullptr;
}

void VoiceOverManager_2::PlayVoiceOver(int a_id) {
    engine::Log::AppError("Playing VoiceOver 2");
    auto clip = FindClip(a_id);
    if (!clip) engine::Log::Warning("No voice-over clip for id " + std::to_string(a_id));
    // A null clip is passed on deliberately: the controller then stops the current voices and
    // plays nothing.
    if (auto* sounds = MerrowinAudioController::Instance()) sounds->PlayGameNarrationAudio(std::move(clip));
}

void VoiceOverManager_2::DestroyObj() {
    if (auto* object = obj.Get()) engine::Object::Destroy(object);
}

void VoiceOverManager_2::OnDisable() { DestroyObj(); }

void VoiceOverManager_2::OnDestroy() { DestroyObj(); }
