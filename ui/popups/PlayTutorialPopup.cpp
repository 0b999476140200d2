/*
 * Answers the tutorial question by switching the tutorial on, or by turning it off and reloading
 * the scene. Both buttons first show the banner, click, stop the narration and close. After that
 * they work only through the tracker, tutorial and scene singletons, each checked for null.
 */
#include "ui/popups/PlayTutorialPopup.h"

#include <algorithm>
#include <cctype>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/scene/SceneManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BannerRequest.h"

namespace Merrowin::Game::Popups {

namespace {
void StopNarration() {
    if (auto* audio = MerrowinAudioController::Instance()) audio->StopGameNarrationAudio();
}
}  // namespace

void PlayTutorialPopup::OnClick_Yes() {
    BannerRequest::Show();
    PlayClickSound();
    StopNarration();
    Close();
    // The tracker's flag is set before the tutorial is enabled and checked, so both calls run with
    // it already true.
    if (auto* tracker = ActivityTrackerManager::Instance()) tracker->IsTutorialEnabled = true;
    if (auto* tutorial = TutorialController::Instance()) {
        tutorial->EnableTutorial();
        tutorial->CheckTutorial();
    }
}

void PlayTutorialPopup::OnClick_No() {
    BannerRequest::Show();
    PlayClickSound();
    StopNarration();
    Close();
    auto* tutorial = TutorialController::Instance();
    // With no tutorial running there is nothing to undo, and the scene is not reloaded.
    if (!tutorial || !tutorial->isTutorialOn) return;
    if (auto* tracker = ActivityTrackerManager::Instance()) tracker->IsTutorialEnabled = false;
    std::string scene = ActiveSceneName();
    // Only the analytics event gets the lower-case copy; a scene "PizzaGame" is logged as
    // "pizzagame" but loaded under its own spelling.
    std::string lower = scene;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    Brelmor::Analytics::AnalyticsManager::LogEvent("screen_view", "selected", lower);
    if (auto* scenes = engine::SceneManager::Current()) scenes->LoadSceneAsync(scene);
    tutorial->CheckTutorial();
}

}  // namespace Merrowin::Game::Popups
