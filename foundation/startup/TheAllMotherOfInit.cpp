/*
 * Carries the launch from the splash scene to the main menu in a chain of callbacks. Awake does
 * the local work, and enabling subscribes to the configuration event; the version fetch waits for
 * Initialize. When the event fires, the voice-overs are fetched, and their success starts the
 * coroutine that waits and loads the menu. Failures end in a dialog whose button goes back to the
 * version fetch. The package name and the cloud state are static, so other code can read them
 * without this component.
 */
#include "foundation/startup/TheAllMotherOfInit.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/Platform.h"
#include "services/CloudMessagingManager.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {
constexpr const char* kAppVersionKey = "Current_AppVersion";
constexpr const char* kMainMenuPageKey = "MainmenuPage";
constexpr const char* kPostersSeenKey = "PostersSeen";
constexpr const char* kMainMenuScene = "MainMenu";
}  // namespace

void TheAllMotherOfInit::Awake() {
    if (auto* application = engine::Application::Current()) PackageName = application->PackageId();
    // The order matters: this step may delete the stored preferences, so it runs before the menu
    // page key is written at the end. The package name is set above because SetEdition compares
    // it.
    CheckAppVersion();
    SetEdition();
    PlayStartupSound();
    FixFireBaseDependencies();
    engine::PlayerPrefs::SetInt(kMainMenuPageKey, 4);
}

void TheAllMotherOfInit::CheckAppVersion() {
    // A first launch just records the version. After that any difference clears the preferences, a
    // lower version included: 1.18 stored against 1.19 deletes them and stores 1.19, while 1.19
    // against 1.19 leaves them alone.
    if (!engine::PlayerPrefs::HasKey(kAppVersionKey)) {
        engine::PlayerPrefs::SetFloat(kAppVersionKey, Current_AppVersion);
    } else if (engine::PlayerPrefs::GetFloat(kAppVersionKey) != Current_AppVersion) {
        // A new version starts clean: this also drops the state record's integrity entry.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetFloat(kAppVersionKey, Current_AppVersion);
    }
    engine::Log::AppError("Current_AppVersion  ::::::::: " +
                          std::to_string(engine::PlayerPrefs::GetFloat(kAppVersionKey)));
}

void TheAllMotherOfInit::SetEdition() {
    LocalDataManager* manager = LocalDataManager::Instance();
    // An exact match is needed; any other package name, an empty one too, counts as the other
    // edition.
    const bool merrowin = PackageName == MerrowinGameConstants::MERROWIN_BUNDLE_ID;
    if (manager) manager->IsHopscape = merrowin;
    engine::Log::AppError((merrowin ? "Package name if: " : "Package name else: ") + PackageName);
}

void TheAllMotherOfInit::PlayStartupSound() {
    if (!audioClips) {
        engine::Log::AppInfo("No audio clip assigned.");
        return;
    }
    auto* source = GetGameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(audioClips);
    source->Play();
}

void TheAllMotherOfInit::FixFireBaseDependencies() {
    auto& cloud = GetWorld().Service<platform::Platform>().Get<platform::CloudAnalytics>();
    // The callback captures the service and not this component. What it sets is static, so it does
    // not depend on the component still being there when the answer comes.
    cloud.CheckDependencies([&cloud](bool available) {
        if (!available) {
            engine::Log::AppError("Could not resolve all cloud dependencies: Unavailable");
            return;
        }
        cloud.SetFatalOnUncaughtException(true);
        // Set before the event is raised, so a handler that checks the flag already finds it true.
        // Code that subscribes later can go by the flag.
        isFirebaseInitialized = true;
        engine::Log::AppInfo("Cloud services are ready");
        FirebaeInitIsDone.Invoke();
    });
}

void TheAllMotherOfInit::OnEnable() {
    if (auto* manager = LocalDataManager::Instance()) manager->SaveData().IncrementCurrentSession();
    if (auto* application = engine::Application::Current()) application->SetMultiTouchEnabled(false);
    LoadMainMenu();
    CheckingLogs();
}

// Loads no scene itself: it subscribes OnConfigLoaded, and the menu opens at the end of that path.
// OnEnable runs it so that the handler is there before the configuration arrives.
void TheAllMotherOfInit::LoadMainMenu() {
    // Each enabling adds one more subscription; disabling clears the whole event.
    ConfigManager::OnConfigLoaded.Add(
        engine::HandlerKey::NewToken(), [this] { OnConfigLoaded(); }, RegistryKey());
}

void TheAllMotherOfInit::CheckingLogs() {
    // The presence of the key decides, not its value: a stored 0 switches logging on too.
    engine::Log::SetAppLogEnabled(engine::PlayerPrefs::HasKey(MerrowinGameConstants::LOGS));
}

void TheAllMotherOfInit::OnDisable() {
    ConfigManager::ProgressCounter = nullptr;
    ConfigManager::OnConfigLoaded.Clear();
}

void TheAllMotherOfInit::Initialize() {
    BRInternet* internet = BRInternet::Instance();
    if (internet && internet->Status()) {
        CloudMessagingManager::Init();
        if (auto* config = ConfigManager::Instance()) config->FetchVersion();
        return;
    }
    if (auto* dialog = UIPopupBox::Instance()) {
        // The answer may come after this component is gone, so the callback holds a Ref and tests
        // it before use.
        dialog->SetDataOk(kOfflineText, EDialogBoxSizes::Medium_Landscape,
                          [self = engine::Ref<TheAllMotherOfInit>(this)] {
                              if (self) self->FetchVersion();
                          });
    }
}

void TheAllMotherOfInit::FetchVersion() {
    if (auto* config = ConfigManager::Instance()) config->FetchVersion();
}

void TheAllMotherOfInit::OnConfigLoaded() {
    auto* config = ConfigManager::Instance();
    if (!config) return;
    engine::Ref<TheAllMotherOfInit> self(this);
    // The fetch ends later, so the success path checks that the component still exists and is
    // enabled before it starts a coroutine on it. The failure path needs no component and goes
    // through the singletons.
    config->FetchLocalizedAudio(
        [self] {
            if (self && self->IsActiveAndEnabled()) self->StartCoroutine(self->WaitForTutorialAndLoad(kMainMenuScene));
        },
        [] {
            if (auto* dialog = UIPopupBox::Instance()) {
                dialog->SetDataOk(GlobalConstant::ErrorOccurred, EDialogBoxSizes::Medium_Landscape, [] {
                    // Trying again starts from the version fetch, not from the audio alone.
                    if (auto* config = ConfigManager::Instance()) config->FetchVersion();
                });
            }
        },
        nullptr);
}

// The name is taken by value because the coroutine keeps its own copy across the wait; a reference
// to the caller's temporary string would dangle.
engine::Routine TheAllMotherOfInit::WaitForTutorialAndLoad(std::string sceneName) {
    // Lets the logo sound finish on a run where the posters have not been seen: with a clip of 2
    // seconds the menu loads after 2 seconds. Once they have been seen, or with no audio
    // controller, the wait is 0.
    const double wait = engine::PlayerPrefs::GetInt(kPostersSeenKey, 0) != 0 || !audioController
                            ? 0.0
                            : audioController->GetAudioLength("logo");
    co_await engine::Wait::Seconds(wait);
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(sceneName, false);
}
