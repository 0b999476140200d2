/*
 * Chooses between two games by the number of posters seen, which is read from the player
 * preferences each time it is needed. Start dresses the advert and JumpScene loads the matching
 * scene, so both must split the count in the same way.
 */
#include "main_menu/parent_area/ContentUpdateFunctionality.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/parent_area/UpdateNotices.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {
int PostersSeen() { return engine::PlayerPrefs::GetInt(UpdateNotices::kPostersSeenKey); }
}  // namespace

void ContentUpdateFunctionality::Start() {
    const int seen = PostersSeen();
    if (seen <= 0) return;
    // A count of 1 gives sprite 0; 2, 5 or more give sprite 1. A list too short for the index
    // leaves the image as it was.
    const std::size_t index = seen == 1 ? 0 : 1;
    if (ActivityImage && index < spites.size()) ActivityImage->SetSprite(spites[index]);
    if (ActivityText) ActivityText->SetText(seen == 1 ? kBalloonPopText : kClassifyText);
}

void ContentUpdateFunctionality::Load(const char* scene) {
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(scene, false);
}

void ContentUpdateFunctionality::JumpScene() {
    if (Loader) Loader->SetActive(true);
    const int seen = PostersSeen();
    if (seen == 1) {
        Load(kBalloonPopScene);
        Brelmor::Analytics::AnalyticsManager::LogEvent("content_update_popup", "selected", "balloon_popping");
    } else if (seen > 1) {
        if (auto* data = LocalDataManager::Instance()) {
            // Written before the load is asked for, so the category is in the record by the time
            // the quiz scene starts.
            data->SaveData().MainSpeechScroller = kClassifyText;
            data->SaveData().currentSpeechCategory = kClassifyText;
        }
        Load(kQuizScene);
        Brelmor::Analytics::AnalyticsManager::LogEvent("content_update_popup", "selected", "classify");
    }
}

void ContentUpdateFunctionality::OnBackMainMenu() { Load(UISceneLoader::kMainMenuScene); }
