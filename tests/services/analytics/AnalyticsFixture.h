/*
 * Gives analytics tests a world whose cloud and engine services record what they receive, plus
 * helpers to start the facade, change scenes and read the records back. The facade works through
 * static state, so the fixture resets it on the way in and out. Tests normally call StartManager
 * first, then log events and compare the records with the collected report lines.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/analytics/LocalEngineAnalytics.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"
#include "services/analytics/AnalyticsManager.h"

namespace servicestest {

// A world with both analytics stand-ins in a temporary folder, the facade's statics reset, and the
// run-report lines collected.
class AnalyticsFixture : public testsupport::WorldTest {
protected:
    using Manager = Brelmor::Analytics::AnalyticsManager;

    AnalyticsFixture() {
        platform::PlatformSettings settings;
        settings.dataFolder = data.Path();
        auto cloudStandIn = std::make_unique<platform::LocalCloudAnalytics>(world, settings);
        auto engineStandIn = std::make_unique<platform::LocalEngineAnalytics>(world, settings);
        // The raw pointers are taken before the unique_ptrs are moved into the platform service,
        // which owns the objects from then on.
        cloud = cloudStandIn.get();
        engineAnalytics = engineStandIn.get();
        auto& services = world.Service<platform::Platform>();
        services.Use<platform::CloudAnalytics>(std::move(cloudStandIn));
        services.Use<platform::EngineAnalytics>(std::move(engineStandIn));
        ResetStatics();
        previousSink_ = engine::Log::SetSink([this](engine::Log::Level, std::string_view line) {
            if (line.rfind("[analytics]", 0) == 0) reports.emplace_back(line);
        });
        engine::Log::SetRunReportEnabled(true);
    }
    // The sink captures this fixture, so the previous one goes back before the members it writes
    // to are destroyed. Scene registrations are static as well and would otherwise outlast the
    // test.
    ~AnalyticsFixture() override {
        engine::Log::SetRunReportEnabled(false);
        engine::Log::SetSink(previousSink_);
        ResetStatics();
        for (const auto& name : registered_) engine::SceneRegistry::Unregister(name);
    }

    static void ResetStatics() {
        Manager::StaticAnalyticsSceneDatas = nullptr;
        Manager::FabloAnalyticsInitialized = false;
        TheAllMotherOfInit::isFirebaseInitialized = false;
        TheAllMotherOfInit::PackageName.clear();
        NewRemoteServices::ANALYTICS_TIMER = 60.0f;
    }

    // Makes the facade, lets its start-up answers arrive and marks the cloud side ready.
    Manager* StartManager(bool cloudReady = true) {
        auto* manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<Manager>();
        Step(3);
        // Set after the start-up steps, so the argument has the last word on whether cloud calls
        // go through, whatever start-up left in the flag.
        TheAllMotherOfInit::isFirebaseInitialized = cloudReady;
        return manager;
    }

    // Registers an empty scene the first time a name is used and remembers it for the destructor.
    // The step after LoadScene lets the change take effect before the caller logs anything.
    void EnterScene(const std::string& name) {
        if (!engine::SceneRegistry::Contains(name)) {
            engine::SceneRegistry::Register(name, [] {});
            registered_.push_back(name);
        }
        world.Service<engine::SceneManager>().LoadScene(name);
        Step(1);
    }

    // Returns the matching records as JSON text, in the order they were recorded.
    std::vector<std::string> CloudCalls(const std::string& kind) const {
        std::vector<std::string> found;
        for (const auto& record : cloud->Records())
            if (record.value("kind", "") == kind) found.push_back(record.dump());
        return found;
    }

    testsupport::TempDir data;
    platform::LocalCloudAnalytics* cloud = nullptr;
    platform::LocalEngineAnalytics* engineAnalytics = nullptr;
    std::vector<std::string> reports;

private:
    engine::Log::Sink previousSink_;
    std::vector<std::string> registered_;
};

}  // namespace servicestest
