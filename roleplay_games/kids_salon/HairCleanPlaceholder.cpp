/*
 * Runs a salon tool from its drop on the kid to the report that it has been used. OnItemPlaced
 * shows the tool and its animation, OnItemUsed starts the Unlock routine that waits the animation
 * out, and the callback tells the caller. IfAbleToEndOneType stands apart from this path and just
 * reads the pictures' state.
 */
#include "roleplay_games/kids_salon/HairCleanPlaceholder.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "roleplay_games/kids_salon/KidsSaloonAnimHandler.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

// With no audio controller, sound counts as on.
bool SoundOn() {
    const MerrowinAudioController* audio = MerrowinAudioController::Instance();
    return !audio || audio->IsSound;
}

bool ImageEnabled(const engine::GameObject* object) {
    const auto* image = object->GetComponent<engine::Image>();
    return image && image->Enabled();
}

}  // namespace

void HairCleanPlaceholder::OnItemPlaced(const std::string& name) {
    GetGameObject()->SetActive(true);
    if (KidsSaloonAnimHandler* handler = animation.Get()) handler->GetGameObject()->SetActive(true);
    engine::Log::Info("Item active: " + name);
    if (auto* source = GetComponent<engine::AudioSource>(); source && SoundOn()) source->Play();
}

// A second call stops the wait still pending, so the earlier callback is not run.
void HairCleanPlaceholder::OnItemUsed(std::function<void()> callback) {
    if (unlock_) StopCoroutine(unlock_);
    unlock_ = StartCoroutine(Unlock(std::move(callback)));
}

engine::Routine HairCleanPlaceholder::Unlock(std::function<void()> callback) {
    if (KidsSaloonAnimHandler* handler = animation.Get()) {
        co_await engine::Wait::Seconds(handler->animationDuration);
        // Cleared before the objects are switched off: hiding this one leads to OnDisable, which
        // would otherwise stop the very routine that is running.
        unlock_ = {};
        // The handler is fetched again because it may have gone during the wait.
        if (KidsSaloonAnimHandler* live = animation.Get()) {
            live->OnAnimationEnd();
            live->GetGameObject()->SetActive(false);
        }
        if (callback) callback();
        // The tool's picture goes with its animation.
        GetGameObject()->SetActive(false);
        co_return;
    } else {
        co_await engine::Wait::NextFrame();
        unlock_ = {};
    }
    if (callback) callback();
}

void HairCleanPlaceholder::OnDisable() {
    if (unlock_) StopCoroutine(unlock_);
    unlock_ = {};
    if (auto* source = GetComponent<engine::AudioSource>(); source && SoundOn()) source->Stop();
}

// Every set item in enableItems needs an enabled Image, whatever its group's tag; one without an
// Image fails. In disableItems the tag decides the test: picture tags want the Image off, FaceMask
// wants the object itself inactive, and other tags are not tested.
bool HairCleanPlaceholder::IfAbleToEndOneType() const {
    static constexpr std::array<std::string_view, 5> kImageTags{"Shampoo", "Shower", "HairDryer", "ShardsHair", "Comb"};
    for (const ItemToCheck& group : enableItems) {
        for (const auto& item : group.items) {
            if (item && !ImageEnabled(item.Get())) return false;
        }
    }
    for (const ItemToCheck& group : disableItems) {
        bool imageTag = false;
        for (std::string_view tag : kImageTags) imageTag = imageTag || group.tag == tag;
        for (const auto& item : group.items) {
            if (!item) continue;
            if (imageTag && ImageEnabled(item.Get())) return false;
            if (group.tag == "FaceMask" && item->ActiveSelf()) return false;
        }
    }
    return true;
}
