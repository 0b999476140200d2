/*
 * Handles both ways out of the rhyme gallery: back to the main menu, or on into a chosen rhyme.
 * Leaving by the back key first records how long the activity lasted. Choosing a rhyme counts a
 * session, stores the rhyme's name in the preferences and then asks for its content to be
 * downloaded and loaded, with a dialog if that fails.
 */
#include "media/interactive_rhymes/InteractiveRhymeController.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "media/interactive_rhymes/RhymeActivator.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/scene_loading/AddressableManager.h"
#include "main_menu/FerrisWheelController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

void InteractiveRhymeController::OnEnable() {
    // Paired with the removal in OnDisable, so the back key leads to the menu only while this
    // component is enabled.
    HardwareInputManager::OnBack.Add(this, &InteractiveRhymeController::MainMenu);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

void InteractiveRhymeController::OnDisable() {
    HardwareInputManager::OnBack.Remove(this, &InteractiveRhymeController::MainMenu);
}

void InteractiveRhymeController::MainMenu() {
    // Seconds since the epoch, fractions included. ACTIVITY_START_TIME must use the same scale for
    // the difference to hold: 1000.0 to 1042.5 gives 42.5 s.
    const double now = std::chrono::duration<double>(engine::Time::UtcNow().time_since_epoch()).count();
    FerrisWheelController::ACTIVITY_SPENT_TIME = now - FerrisWheelController::ACTIVITY_START_TIME;
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(UISceneLoader::kMainMenuScene, false);
}

void InteractiveRhymeController::OnClick(const std::string& sceneName) {
    // Counted before the download starts, so the number tells of rhymes chosen, not of rhymes that
    // opened.
    if (auto* data = LocalDataManager::Instance()) data->SaveData().IncrementCurrentActivitySession();
    InteractiveRhyme = sceneName;
    LoadAdsOrScene(sceneName);
}

void InteractiveRhymeController::LoadAdsOrScene(const std::string& sceneName) {
    // Written before the load is requested, so the name is already in place when the rhyme's scene
    // opens.
    engine::PlayerPrefs::SetString(RhymeActivator::kRhymeNameKey, sceneName);
    auto* loads = AddressableManager::Instance();
    if (!loads) return;
    loads->DownloadAndLoadTheAddressable(
        sceneName,
        [](const std::string& reason) {
            BRInternet* internet = BRInternet::Instance();
            // A missing connectivity service counts as offline, and the player then sees the
            // no-internet text instead of the general error.
            const bool online = internet && internet->Status();
            if (auto* dialog = UIPopupBox::Instance())
                dialog->SetDataOk(online ? GlobalConstant::ErrorOccurred : kNoInternet,
                                  EDialogBoxSizes::Medium_Landscape, nullptr);
            engine::Log::AppWarning("Failed due to " + reason);
        },
        true, "Rhyme", nullptr, "");
}
