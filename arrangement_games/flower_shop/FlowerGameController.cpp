/*
 * Holds what the rest of the flower shop scene shares: the player's name label, the quit popup,
 * the vase chime and the choice of a celebration effect. AwakeChild publishes the controller
 * through the static instance, which the drag handler looks up for the chime, the effects and the
 * placed pictures.
 */
#include "arrangement_games/flower_shop/FlowerGameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerProfileData.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BaseScene.h"
#include "activity_framework/overlay/CommonPopupController.h"
#include "ui/popups/QuitPopup.h"

namespace {
constexpr const char* kQuitPopup = "Popups/QuitPopup";
}  // namespace

void FlowerGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    if (engine::Text* name = playerName.Get()) {
        const PlayerProfileData* profile = PlayerProfileData::Instance();
        name->SetText((profile ? profile->ProfileName() : std::string()) + "'s");
    }
}

void FlowerGameController::OnDestroyChild() {
    // Only the controller that is still registered clears the entry; an older one destroyed late
    // must not wipe out its successor.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

void FlowerGameController::OnBackButton() {
    auto* popups = CommonPopupController::Instance();
    BaseScene* host = popups ? popups->baseScene.Get() : nullptr;
    if (!host) {
        engine::Log::Error("FlowerGameController: no popup host for the quit popup");
        return;
    }
    host->OpenPopup<Merrowin::Game::Popups::QuitPopup>(kQuitPopup);
}

void FlowerGameController::PlayCorrectSound() {
    const MerrowinAudioController* audio = MerrowinAudioController::Instance();
    if (!audio || !audio->IsSound || !correctSound) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    source->SetClip(correctSound);
    source->Play();
}

engine::GameObject* FlowerGameController::GetRandomEffect() {
    if (Effects.empty()) {
        engine::Log::Error("FlowerGameController: no celebration effect to pick from");
        return nullptr;
    }
    const int count = static_cast<int>(Effects.size());
    // One template cannot differ from itself: drawing again would never end.
    int pick = 0;
    if (count > 1) {
        // Draws among one template fewer and steps over the last pick. With four templates and 1
        // picked last, 0 stays 0 while 1 and 2 become 2 and 3, so 1 cannot repeat. While
        // PrevRandomVal is still its initial 0, template 0 is passed over too.
        pick = engine::Random::Range(0, count - 1);
        if (pick >= PrevRandomVal) ++pick;
    }
    PrevRandomVal = pick;
    return Effects[static_cast<std::size_t>(pick)].Get();
}
