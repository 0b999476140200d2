#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

class AudioController;

// The start-up component of the "Splash" scene: checks the stored app version, decides the edition, plays
// the start-up sound, starts the cloud services' dependency check, counts the launch, switches logging,
// and, once the configuration is loaded, fetches the voice-overs and opens the main menu. The poster
// sequence calls Initialize, which starts the online part.
class TheAllMotherOfInit : public engine::Component {
public:
    static constexpr float kCurrentAppVersion = 1.19f;
    static constexpr const char* kOfflineText = "You are offline.Check your internet connection to continue";

    static inline std::string PackageName;
    static inline bool isFirebaseInitialized = false;
    static inline engine::Event<> FirebaeInitIsDone;
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(PackageName, isFirebaseInitialized, FirebaeInitIsDone);

    // Set in the scene.
    std::shared_ptr<const engine::AudioClip> audioClips;
    engine::Ref<AudioController> audioController;
    float Current_AppVersion = kCurrentAppVersion;

    void Initialize();
    void FetchVersion();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckAppVersion();
    void SetEdition();
    void PlayStartupSound();
    void FixFireBaseDependencies();
    void LoadMainMenu();
    void CheckingLogs();
    void OnConfigLoaded();
    engine::Routine WaitForTutorialAndLoad(std::string sceneName);
};
