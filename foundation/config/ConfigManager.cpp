#include "foundation/config/ConfigManager.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/cache/FileManager.h"
#include "foundation/catalogues/EConfigFileName.h"
#include "foundation/catalogues/LocalizationData.h"
#include "foundation/config/ConfigInfo.h"
#include "foundation/config/EEndPoints.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/Platform.h"
#include "platform/reachability/Reachability.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BuiltInVoices.h"
#include "ui/utilities/DelegatesExtensions.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/dialogs/UIToastNotification.h"

namespace {

using EStep = ConfigManager::EStep;

// What a failing step does: whether a stored version lets the app go on with the cache, whether the main
// menu is loaded behind the online error dialog, and which step the OK retries.
struct FailureRoad {
    EStep step;
    const char* name;
    const char* couldNot;
    bool cacheWhenStored;
    bool loadMainMenuOnline;
    void (ConfigManager::*retry)();
};
constexpr FailureRoad kFailureRoads[] = {
    {EStep::Version, "FetchVersion", "Couldn't Fetch Version", true, true, &ConfigManager::FetchVersion},
    {EStep::MainConfig, "FetchMainConfig", "Couldn't Fetch Main Config", false, true, &ConfigManager::FetchMainConfig},
    {EStep::SubConfigs, "FetchSubConfigs", "Couldn't Fetch Sub Configs", false, false, &ConfigManager::FetchSubConfigs},
};

const FailureRoad& RoadOf(EStep step) {
    return *std::find_if(std::begin(kFailureRoads), std::end(kFailureRoads),
                         [step](const FailureRoad& road) { return road.step == step; });
}

constexpr const char* kEnglish = "English";

std::string VersionText(float version) {
    std::ostringstream text;
    text << version;
    return text.str();
}

// Progress goes to whatever ProgressCounter holds when it is reported, so clearing it silences a running road.
void ReportProgress(float percent) { DelegatesExtensions::SafeInvoke(ConfigManager::ProgressCounter, percent); }

using Texts = std::optional<std::vector<std::string>>;

}  // namespace

void ConfigManager::FetchVersion() {
    ++fetchVersionCalls_;
    // A new road: whatever an earlier road fetched without finishing is not kept.
    pendingVersion_.reset();
    pendingMainConfig_.reset();
    if (auto* rewardAd = RewardAdJsonController::Instance(); rewardAd && rewardAd->IsActiveAndEnabled()) {
        rewardAd->StartCoroutine(rewardAd->DownloadJson());
    }
    engine::Log::AppInfo("Fetching Version...");
    try {
        auto* files = FileManager::Instance();
        if (!files) throw std::runtime_error("no download cache");
        const std::string url = EndPointUrl(EEndPoints::VersionEndPoint);
        FileManager::RemoveFile(url);  // always fetched afresh
        engine::Ref<ConfigManager> self(this);
        files->GetData(
            [self](const Texts& texts) {
                if (!self) return;
                engine::Log::AppInfo("Fetched Version...");
                auto* data = LocalDataManager::Instance();
                const auto info = texts && !texts->empty() ? ConfigInfo::FromText(texts->front()) : std::nullopt;
                if (!info || !data) {
                    self->ReportException(EStep::Version, "the version file holds no numeric version");
                    return;
                }
                const float stored = data->SaveData().ConfigVersion;
                engine::Log::AppInfo("Current: " + VersionText(info->ver) + ", Previous: " + VersionText(stored));
                if (info->ver == stored) {
                    self->OnConfigReady();
                    return;
                }
                self->pendingVersion_ = info->ver;
                self->FetchMainConfig();
            },
            this,
            [self](EFailureReason, const std::string&) {
                if (!self) return;
                auto* data = LocalDataManager::Instance();
                engine::Log::AppError("LocalDataManager.Instance.SaveData.ConfigVersion : " +
                                      VersionText(data ? data->SaveData().ConfigVersion : 0.0f));
                self->OnStepFailed(EStep::Version);
            },
            ReportProgress, true, {url});
    } catch (const std::exception& exception) {
        ReportException(EStep::Version, exception.what());
    }
}

void ConfigManager::FetchMainConfig() {
    engine::Log::AppInfo("Fetching Main Config");
    try {
        auto* files = FileManager::Instance();
        if (!files) throw std::runtime_error("no download cache");
        engine::Ref<ConfigManager> self(this);
        // Fetched even when cached; the cached copy is replaced only by a whole new one.
        files->GetFreshData(
            [self](const Texts& texts) {
                if (!self) return;
                engine::Log::AppInfo("Fetched Main Config");
                auto config = texts && !texts->empty()
                                  ? engine::JsonRecord::Load<GameData::GameConfigData>(texts->front())
                                  : std::nullopt;
                if (!config) {
                    self->ReportException(EStep::MainConfig, "the main configuration is not a JSON object");
                    return;
                }
                self->pendingMainConfig_ = std::move(*config);
                self->FetchSubConfigs();
            },
            this,
            [self](EFailureReason, const std::string&) {
                if (!self) return;
                engine::Log::AppError("Couldn't Fetch Main Config");
                self->OnStepFailed(EStep::MainConfig);
            },
            ReportProgress, true, {EndPointUrl(EEndPoints::ConfigEndPoint)});
    } catch (const std::exception& exception) {
        ReportException(EStep::MainConfig, exception.what());
    }
}

void ConfigManager::FetchSubConfigs() {
    engine::Log::AppInfo("Fetching Sub Configs");
    try {
        auto* files = FileManager::Instance();
        auto* data = LocalDataManager::Instance();
        if (!files || !data) throw std::runtime_error("no download cache or state record");
        auto config = data->GetConfig<GameData::GameConfigData>(EConfigFileName::MainConfig);
        if (!config) throw std::runtime_error("the main configuration could not be read back from the cache");
        // Every field of the record, in its order, names one catalogue.
        std::vector<std::string> urls;
        const auto fields = config->ToJson();
        for (const auto& url : fields) urls.push_back(url.get<std::string>());
        engine::Ref<ConfigManager> self(this);
        files->GetFreshData(
            [self, config = *config](const Texts&) {
                if (!self) return;
                engine::Log::AppInfo("Fetched Sub Configs");
                self->pendingMainConfig_ = config;
                self->OnConfigReady();
            },
            this,
            [self](EFailureReason, const std::string&) {
                if (!self) return;
                engine::Log::AppError("Couldn't Fetch Sub Configs");
                self->OnStepFailed(EStep::SubConfigs);
            },
            ReportProgress, false, std::move(urls));
    } catch (const std::exception& exception) {
        ReportException(EStep::SubConfigs, exception.what());
    }
}

void ConfigManager::OnConfigReady() {
    engine::Log::AppInfo("OnConfigReady ******************************************");
    CommitPending();
    OnLocalizationTextLoaded.Invoke();
    if (auto* data = LocalDataManager::Instance()) data->Save();
    StartCoroutine(RaiseConfigLoaded());
}

void ConfigManager::CommitPending() {
    auto* data = LocalDataManager::Instance();
    if (!data) return;
    if (pendingMainConfig_) data->SaveData().MainConfigData = *pendingMainConfig_;
    if (pendingVersion_) {
        data->SaveData().ConfigVersion = *pendingVersion_;
        if (!engine::PlayerPrefs::HasKey(kRewardAdVersionKey)) {
            engine::PlayerPrefs::SetFloat(kRewardAdVersionKey, *pendingVersion_);
        }
    }
    pendingVersion_.reset();
    pendingMainConfig_.reset();
}

engine::Routine ConfigManager::RaiseConfigLoaded() {
    co_await engine::Wait::Seconds(kConfigLoadedDelay);
    OnConfigLoaded.Invoke();
}

void ConfigManager::ReportException(EStep step, const std::string& message) {
    const FailureRoad& road = RoadOf(step);
    // Always on: bad content from the server must be visible without the app's own log.
    engine::Log::Warning(std::string("Remote configuration: ") + road.name + " failed: " + message);
    engine::Log::AppError(std::string("Caught Exception @") + road.name + " Exception Msg: " + message);
    engine::Log::AppError(std::string("Caught Exception @") + road.name +
                          " Exception StackTrace: ConfigManager::" + road.name);
    engine::Log::AppError(road.couldNot);
    OnStepFailed(step);
}

void ConfigManager::OnStepFailed(EStep step) {
    const FailureRoad& road = RoadOf(step);
    auto* data = LocalDataManager::Instance();
    if (road.cacheWhenStored && data && data->SaveData().ConfigVersion != 0) {
        OnConfigReady();
        return;
    }
    engine::Ref<ConfigManager> self(this);
    auto retry = [self, method = road.retry] {
        if (self) (self.Get()->*method)();
    };
    const bool online = GetWorld().Service<platform::Platform>().Get<platform::Reachability>().PlatformReachable();
    auto* dialog = UIPopupBox::Instance();
    if (!online) {
        UIToastNotification::TriggerToast(kToastText, kToastSeconds);
        if (dialog) dialog->SetDataOk(kOfflineText, EDialogBoxSizes::Medium_Landscape, retry);
        return;
    }
    if (dialog) dialog->SetDataOk(GlobalConstant::ErrorOccurred, EDialogBoxSizes::Medium_Landscape, retry);
    if (road.loadMainMenuOnline) {
        if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(kMainMenuScene, false);
    }
}

void ConfigManager::FetchLocalizedAudio(std::function<void()> onSuccess, std::function<void()> onFailure,
                                        std::function<void(float)> onProgress) {
    auto* data = LocalDataManager::Instance();
    const std::string language = data ? data->SaveData().CurrentLanguage : kEnglish;
    const auto catalogue =
        data ? data->GetConfig<GameData::LocalizationData>(EConfigFileName::LocalizationConfig) : std::nullopt;
    // Each tag with its URL in the language's column; empty when the catalogue or the column is missing.
    std::vector<std::pair<std::string, std::string>> bindings;
    std::vector<std::string> urls;
    if (catalogue) {
        const auto column = std::find(catalogue->Languages.begin(), catalogue->Languages.end(), language);
        const auto index = static_cast<std::size_t>(column - catalogue->Languages.begin());
        if (column == catalogue->Languages.end()) {
            engine::Log::Warning("Voice-overs: the catalogue lists no column for the current language");
        }
        for (const auto& [tag, columnUrls] : catalogue->LocalizationAudioBindings) {
            if (column == catalogue->Languages.end()) break;
            const std::string url = index < columnUrls.size() ? columnUrls[index] : std::string();
            bindings.emplace_back(tag, url);
            if (!url.empty()) urls.push_back(url);
        }
    }
    // Nothing to fetch (English, or no voice-overs for the language): done at once, the table as it was but
    // for the app's own words in the language.
    if (language == kEnglish || urls.empty()) {
        BuiltInVoices::Apply(language);
        DelegatesExtensions::SafeInvoke(onProgress, 100.0f);
        AudioController::LocalizedAudioCached = true;
        DelegatesExtensions::SafeInvoke(onSuccess);
        return;
    }
    auto* files = FileManager::Instance();
    if (!files) {
        engine::Log::AppError("Couldnt Fetch Voice Overs");
        DelegatesExtensions::SafeInvoke(onFailure);
        return;
    }
    engine::Ref<ConfigManager> self(this);
    files->GetAudio(
        [self, bindings, language, onSuccess](const std::optional<std::vector<FileManager::Clip>>& clips) {
            if (!self) return;
            AudioController::AudioClips.clear();
            // The app's own words in the language first; what arrived comes on top of them.
            BuiltInVoices::Apply(language);
            for (const auto& [tag, url] : bindings) {
                // Clips are named after their cache file, which leaves any query out of the name.
                const std::string name = url.empty() ? std::string() : FileManager::GetFilePath(url).stem().string();
                FileManager::Clip match;
                if (clips && !name.empty()) {
                    for (const auto& clip : *clips) {
                        if (clip && clip->Name() == name) match = clip;
                    }
                }
                // A voice-over that did not arrive leaves the app's own word of that tag in place.
                if (match || !AudioController::AudioClips.contains(tag)) AudioController::AudioClips[tag] = match;
            }
            AudioController::LocalizedAudioCached = true;
            DelegatesExtensions::SafeInvoke(onSuccess);
        },
        this,
        [self, onFailure](EFailureReason, const std::string&) {
            if (!self) return;
            engine::Log::AppError("Couldnt Fetch Voice Overs");
            DelegatesExtensions::SafeInvoke(onFailure);
        },
        std::move(onProgress), true, std::move(urls));
}

void ConfigManager::OnDestroy() {
    // Only an existing cache holds callbacks of this manager; none is made while the world tears down.
    if (FileManager::HasInstance()) FileManager::Instance()->RemoveReference(this);
}
