/*
 * Runs the picker's comings and goings. Enabling logs the activity, speaks its name when the
 * previous scene was the activity selection, and listens for the back key; disabling stops
 * listening. Start waits kLoaderDelay seconds in a coroutine before asking the loader to stop.
 */
#include "letters_speech/tracing/TracingActivityManager.h"

#include "engine/core/Wait.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

using Brelmor::Analytics::AnalyticsManager;

void TracingActivityManager::OnEnable() {
    AnalyticsManager::LogEvent("activities", "selected", "tracing");
    UISceneLoader* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == kActivitySelection)
        if (::AudioController* audio = AudioController.Get()) audio->TriggerAudio("Tracing", nullptr);
    HardwareInputManager::OnBack.Add(this, &TracingActivityManager::OnEscapePress);
}

void TracingActivityManager::OnDisable() {
    HardwareInputManager::OnBack.Remove(this, &TracingActivityManager::OnEscapePress);
}

void TracingActivityManager::Start() { StartCoroutine(StopLoaderLater()); }

engine::Routine TracingActivityManager::StopLoaderLater() {
    co_await engine::Wait::Seconds(kLoaderDelay);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

void TracingActivityManager::OnEscapePress() {
    // Removed before the load is asked for, so a second back press doesn't ask again. OnDisable
    // makes the same call later.
    HardwareInputManager::OnBack.Remove(this, &TracingActivityManager::OnEscapePress);
    if (::AudioController* audio = AudioController.Get()) audio->TriggerAudio("OnClick");
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(kActivitySelection, false);
}
