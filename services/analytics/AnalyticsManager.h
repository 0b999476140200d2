#pragma once

// The app's one analytics call. LogEvent maps scene names through the scene-name table, lower-cases the
// event and sends it to the cloud analytics service (with a crash-reporter breadcrumb, only once
// TheAllMotherOfInit::isFirebaseInitialized) and to the engine's analytics (once it started). Headless
// runs print one `[analytics] EVENT PARAM VALUE` report line per event. Never fails the caller.
// Not here: the event catalogue's senders (each screen logs its own events). No identifier (device id,
// token, user id) is ever passed in or logged. Reads: TheAllMotherOfInit::PackageName (the environment),
// TheAllMotherOfInit::isFirebaseInitialized.

#include <string>
#include <string_view>

#include "AnalyticsSceneDatas.h"
#include "engine/core/Component.h"

namespace Brelmor::Analytics {

class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* kMerrowinEnvironment = "merrowin-production";
    static constexpr const char* kMossyPipEnvironment = "production";

    // Set in the scene; the built-in table unless replaced before Start.
    const AnalyticsSceneDatas* analyticsSceneDatas = &AnalyticsSceneDatas::BuiltIn();

    static inline const AnalyticsSceneDatas* StaticAnalyticsSceneDatas = nullptr;
    static inline bool FabloAnalyticsInitialized = false;

    static void LogEvent(std::string_view event, std::string_view parameter, std::string_view value);
    static std::string GetAnalyticsNameForScenes(std::string_view name);
    static void FabloAnalyticsLogEvent(std::string_view event, std::string_view parameter, std::string_view value);
    static void CrashLogEvent(std::string_view message);
    static void SetUserProperty(std::string_view name, std::string_view value);
    // The environment the cloud data is filed under for a package id; empty for an unknown package.
    static std::string EnvironmentFor(std::string_view packageName);

    void InitializeFabloAnalytics();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brelmor::Analytics
