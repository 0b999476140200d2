/*
 * Events pass through one pipeline: the value is mapped to its report name, recognised speech is
 * replaced, and the lower-cased result goes to the cloud service and the engine's analytics. Each
 * destination has its own readiness gate and drops what arrives too early, without queueing. The
 * static methods need no component instance; the component supplies the scene table in Start, and
 * in Awake sets the environment and begins the check that leads to the engine's analytics.
 */
#include "AnalyticsManager.h"

#include <map>

#include "AnalyticsText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/Platform.h"

namespace Brelmor::Analytics {

namespace {

// Null when no world is current, so static calls made outside a running world find no platform
// instead of failing.
platform::Platform* CurrentPlatform() {
    auto* world = engine::World::Current();
    return world ? &world->Service<platform::Platform>() : nullptr;
}

// Both halves matter: callers dereference CurrentPlatform() straight after this returns true.
bool CloudReady() { return TheAllMotherOfInit::isFirebaseInitialized && CurrentPlatform(); }

// Speech practice and the speech quiz keep the microphone open; the engine's analytics stays out.
constexpr std::string_view kScenesWithoutEngineAnalytics[] = {"SpeechMain", "Quiz"};

bool InSceneWithoutEngineAnalytics() {
    auto* scenes = engine::SceneManager::Current();
    if (!scenes) return false;
    for (auto scene : kScenesWithoutEngineAnalytics)
        if (scenes->ActiveSceneName() == scene) return true;
    return false;
}

// A child's own words never leave the device: what speech practice heard when it was wrong is replaced.
struct SpokenTextRule {
    // Matched against text that is already lower-cased, so the prefix and parameter of a rule must
    // be written in lower case.
    std::string_view eventPrefix;
    std::string_view parameter;
    std::string_view keptValue;
    std::string_view replacement;
};
constexpr SpokenTextRule kSpokenTextRules[] = {
    {"speech_recognition_", "failed", "not_spoken", "wrong_word"},
};

// For example, event "speech_recognition_x" with parameter "failed" and value "apple" gives
// "wrong_word", while "not_spoken" passes unchanged, as does any value under another parameter.
std::string WithoutSpokenText(const std::string& event, const std::string& parameter, std::string value) {
    for (const auto& rule : kSpokenTextRules)
        if (event.starts_with(rule.eventPrefix) && parameter == rule.parameter && value != rule.keptValue)
            return std::string(rule.replacement);
    return value;
}

}  // namespace

std::string AnalyticsManager::EnvironmentFor(std::string_view packageName) {
    if (packageName == MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID) return kMossyPipEnvironment;
    if (packageName == MerrowinGameConstants::MERROWIN_BUNDLE_ID) return kMerrowinEnvironment;
    return {};
}

// The package id is read once here, so it must be recorded before this component wakes; an unknown
// id leaves the environment unset.
void AnalyticsManager::Awake() {
    auto& cloud = GetWorld().Service<platform::Platform>().Get<platform::CloudAnalytics>();
    if (auto environment = EnvironmentFor(TheAllMotherOfInit::PackageName); !environment.empty())
        cloud.SetEnvironment(environment);
    // The engine's analytics starts only after the cloud services came up.
    engine::Ref<AnalyticsManager> self(this);
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    cloud.CheckDependencies([self](bool available) {
        if (!available) {
            engine::Log::AppWarning("Analytics: cloud services unavailable; engine analytics stays off");
            return;
        }
        if (self) self->InitializeFabloAnalytics();
    });
}

// Until this runs the static table is null and scene names are reported as they were passed.
void AnalyticsManager::Start() { StaticAnalyticsSceneDatas = analyticsSceneDatas; }

void AnalyticsManager::InitializeFabloAnalytics() {
    auto& engineAnalytics = GetWorld().Service<platform::Platform>().Get<platform::EngineAnalytics>();
    engineAnalytics.Initialize([](bool ok) {
        FabloAnalyticsInitialized = ok;
        if (!ok) engine::Log::AppWarning("Analytics: engine analytics did not start");
    });
}

// A matching row gives its lower-cased report name, as "PuzzleActivity" gives "puzzle"; a value
// without a row comes back with its letter case kept, so values that are not scenes pass through
// too.
std::string AnalyticsManager::GetAnalyticsNameForScenes(std::string_view name) {
    if (StaticAnalyticsSceneDatas)
        if (const auto* row = StaticAnalyticsSceneDatas->Find(name))
            return AnalyticsText::Lower(row->AnalyticsSceneName);
    return std::string(name);
}

void AnalyticsManager::LogEvent(std::string_view event, std::string_view parameter, std::string_view value) {
    const std::string e = AnalyticsText::Lower(event);
    const std::string p = AnalyticsText::Lower(parameter);
    // The replacement comes before the first log or send below, so they all see only the replaced
    // value. The mapped form keeps its letter case for the screen key and the app log; the
    // lower-cased form goes to the services.
    const std::string mapped = WithoutSpokenText(e, p, GetAnalyticsNameForScenes(value));
    const std::string v = AnalyticsText::Lower(mapped);
    if (CloudReady()) {
        auto& cloud = CurrentPlatform()->Get<platform::CloudAnalytics>();
        if (event == "screen_view") cloud.SetCustomKey("screen_view", mapped);
        engine::Log::AppInfo(std::string(event) + "<--->" + std::string(parameter) + "<--->" + mapped);
        cloud.LogEvent(e, p, v);
        cloud.CrashLog(std::string(parameter));
    }
    // Written whether or not either service is ready.
    engine::Log::RunReport("[analytics] " + e + " " + p + " " + v);
    FabloAnalyticsLogEvent(e, p, v);
}

void AnalyticsManager::FabloAnalyticsLogEvent(std::string_view event, std::string_view parameter,
                                              std::string_view value) {
    if (!FabloAnalyticsInitialized) return;
    auto* platform = CurrentPlatform();
    if (!platform || InSceneWithoutEngineAnalytics()) return;
    // Lowered again because this method is public and can be called without going through
    // LogEvent.
    const std::string e = AnalyticsText::Lower(event);
    const std::map<std::string, std::string> values{{AnalyticsText::Lower(parameter), AnalyticsText::Lower(value)}};
    platform->Get<platform::EngineAnalytics>().CustomEvent(e, values);
    engine::Log::AppError("Engine analytics event: " + e);
}

void AnalyticsManager::CrashLogEvent(std::string_view message) {
    // The breadcrumb needs the cloud service, but the app log below gets the message in its own
    // letter case either way.
    if (CloudReady()) CurrentPlatform()->Get<platform::CloudAnalytics>().CrashLog(AnalyticsText::Lower(message));
    engine::Log::AppInfo(message);
}

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    if (CloudReady())
        CurrentPlatform()->Get<platform::CloudAnalytics>().SetUserProperty(std::string(name), std::string(value));
}

}  // namespace Brelmor::Analytics
