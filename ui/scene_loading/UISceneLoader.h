#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/SequenceHandle.h"
#include "ui/dialogs/OverlaySingleton.h"
#include "ui/scene_loading/SceneData.h"
#include "ui/scene_loading/UISceneLoaderData.h"

namespace engine {
class AudioSource;
class Canvas;
class Image;
}  // namespace engine

// The one way a screen leaves itself: LoadScene (by name, or to the main menu), LoadPreviousScene (one level
// back) and InterruptToMain. It is also the full-screen loading overlay, with its show and hide operations
// and a 7 s safety timer for a stuck overlay; LoadScene itself never shows it. Names the scene table marks
// addressable go through AddressableManager.
//
// A name that is no scene of the app is refused with one log line and leaves switching free for the next
// call.
class UISceneLoader : public OverlaySingleton<UISceneLoader> {
public:
    static constexpr const char* kContainerName = "UISceneLoaderContainer";
    static constexpr const char* kTemplatePath = "UISceneLoader";
    static constexpr const char* kMainMenuScene = "MainMenu";
    static constexpr double kSafetySeconds = 7.0;
    static constexpr double kSecondStopDelay = 1.0;

    // Set in the template.
    float DelayFactor = 0.1f;
    engine::Ref<engine::Image> Loader;
    engine::Ref<engine::AudioSource> audioSource;
    // The scene that was active when the last switch started; one level only.
    std::string PreviousSceneName;
    bool isLoadingInProgress = false;
    float moveValue = 0.0f;
    bool isActive = false;
    const UISceneLoaderData* uISceneLoaderData = &UISceneLoaderData::BuiltIn();

    void LoadScene(const std::string& sceneName, bool gotoMainMenu);
    void LoadPreviousScene();
    void InterruptToMain();
    bool IsComingBackToActivity() const;
    // The table record of the name; a name without one loads directly under its own name.
    SceneData GetSceneFromAddressableAsset(const std::string& sceneName) const;

    void NewStartLoader();
    void NewStopLoader();
    void DelayStopLoader();
    void Safestop();

    const std::string& LastSceneOpened() const { return PreviousSceneName; }
    void SetLastSceneOpened(const std::string& sceneName) { PreviousSceneName = sceneName; }
    // The scene the active one was opened from, whichever way it was loaded (a reload keeps it); empty
    // when this loader saw no scene before it.
    const std::string& SceneOpenedFrom() const { return openedFrom_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static std::string ActiveSceneName();
    static void ShowLoadFailure(const std::string& message);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void BuildAnimation();
    engine::Routine SafetyTimer();

    engine::SequenceHandle sequence_;
    engine::Ref<engine::Canvas> canvas;
    engine::Coroutine safetyTimer_;
    std::string shownScene_;
    std::string openedFrom_;
};
