/*
 * Carries out the steps around a game's round, with profile_ deciding which of them apply.
 * FinishRound passes control through callbacks: the finish screen calls into
 * NextAfterInterstitial, whose own callback starts the next round and asks for the banner. Where
 * the finish screen or the ads have no instance, the continuation is called directly, so the chain
 * still reaches the next round. Leave ends the activity by switching scenes.
 */
#include "learning_games/shell/LearningRound.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "activity_framework/finish_screen/FinishUI.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "main_menu/FerrisWheelController.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/EScenes.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Assets::BRMAds::BRMAdsHandler;

constexpr const char* kActivitiesEvent = "activities";
constexpr const char* kSelected = "selected";

// The finish screen and the ads each promise one call; this makes the promise hold whoever calls.
std::function<void()> Once(std::function<void()> call) {
    // std::function is copyable, so the pending call sits behind a shared pointer: running one
    // copy empties them all. The exchange empties it before the call, so a callback that triggers
    // itself again finds nothing to run.
    auto pending = std::make_shared<std::function<void()>>(std::move(call));
    return [pending] {
        if (auto run = std::exchange(*pending, nullptr)) run();
    };
}

}  // namespace

const char* LearningRound::ActivitySelectionScene() {
    // Static, so the returned pointer stays valid after the function ends.
    static const std::string name = EnumeratorExtensions::GetDescription(EScenes::ActivitySelection);
    return name.c_str();
}

void LearningRound::LogEntry() const {
    Brelmor::Analytics::AnalyticsManager::LogEvent(kActivitiesEvent, kSelected, profile_.activityId);
}

void LearningRound::RequestBanner() const {
    if (!profile_.banner) return;
    if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(profile_.banner->size, profile_.banner->position);
}

void LearningRound::StopMenuMusic() const {
    if (!profile_.stopsMenuMusic || !BackgroundMusicManager::HasInstance()) return;
    BackgroundMusicManager::Instance()->StopAudio();
}

void LearningRound::Enter() const {
    LogEntry();
    RequestBanner();
    StopMenuMusic();
}

void LearningRound::AddBackHandler(const engine::Object* owner, std::function<void()> handler) {
    // The old handler has to go first, because the new token overwrites the only key that can
    // remove it.
    RemoveBackHandler();
    backKey_ = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(backKey_, std::move(handler),
                                     owner ? owner->RegistryKey() : engine::ObjectRegistry::Key{});
    backAdded_ = true;
}

void LearningRound::RemoveBackHandler() {
    // Lets this be called before anything was added, as AddBackHandler does the first time.
    if (!backAdded_) return;
    HardwareInputManager::OnBack.Remove(backKey_);
    backAdded_ = false;
}

void LearningRound::FinishRound(std::function<void()> next) const {
    // The round may outlive nothing of its owner: the continuation keeps a copy of the profile.
    const ActivityProfile profile = profile_;
    // Moving `next` out of the capture is sound only because Once lets this body run a single
    // time.
    auto afterStars = Once([profile, next = std::move(next)]() mutable {
        LearningRound(profile).NextAfterInterstitial(std::move(next), true);
    });
    FinishUI* finish = FinishUI::Instance();
    if (!finish) {
        afterStars();
        return;
    }
    finish->ShowFinishStars(afterStars, false, kStars);
}

void LearningRound::NextAfterInterstitial(std::function<void()> next, bool requestBanner) const {
    const ActivityProfile profile = profile_;
    // The next round is set up before the banner is requested; an empty `next` is skipped and the
    // banner is still requested.
    auto afterAd = Once([profile, requestBanner, next = std::move(next)] {
        if (next) next();
        if (requestBanner) LearningRound(profile).RequestBanner();
    });
    if (auto* ads = BRMAdsHandler::Instance()) {
        // From here `next` waits for the ads to call back; nothing below may start the round as
        // well.
        ads->ShowInterstitial(afterAd);
        return;
    }
    afterAd();
}

void LearningRound::Leave() const {
    if (profile_.recordsSpentTime) {
        // Seconds since the clock's epoch, so the start time must use the same unit and clock: a
        // start of 1000 and a now of 1090 store 90.
        const double now = std::chrono::duration<double>(engine::Time::UtcNow().time_since_epoch()).count();
        FerrisWheelController::ACTIVITY_SPENT_TIME = now - FerrisWheelController::ACTIVITY_START_TIME;
    }
    if (profile_.backHidesBanner) {
        if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
    }
    UISceneLoader* loader = UISceneLoader::Instance();
    // By now the spent time is written and the banner hidden where the profile asks for it; only
    // the scene switch is dropped.
    if (!loader) {
        engine::Log::Error(std::string("no scene loader; \"") + profile_.activityId + "\" cannot go back");
        return;
    }
    if (profile_.backTarget == ActivityProfile::BackTarget::PreviousScene) {
        loader->LoadPreviousScene();
    } else {
        loader->LoadScene(ActivitySelectionScene(), false);
    }
}
