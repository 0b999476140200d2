#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "platform/ads/ScriptedAdsNetwork.h"
#include "services/NewRemoteServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsObjects.h"
#include "services/ads/BRMAdsHandler.h"

namespace servicestest {

// The ads facade and driver as the app places them, over the scripted ads network, online, in the
// Merrowin edition, with a temporary data folder and the `[ad]` report lines collected. Each test runs in
// its own process, so the driver's static counters start at zero.
class AdsFixture : public testsupport::WorldTest {
protected:
    using Handler = Assets::BRMAds::BRMAdsHandler;
    using Driver = Assets::BRMAds::AdManager;

    AdsFixture() {
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        auto& services = world.Service<platform::Platform>();
        platform::PlatformSettings settings;
        settings.dataFolder = data.Path();
        services.Configure(settings);
        auto reachability = std::make_unique<platform::LocalReachability>(world, settings);
        reachability->ForceProbe(true);
        internet = reachability.get();
        services.Use<platform::Reachability>(std::move(reachability));
        auto ads = std::make_unique<platform::ScriptedAdsNetwork>(world);
        network = ads.get();
        services.Use<platform::AdsNetwork>(std::move(ads));

        TheAllMotherOfInit::PackageName = MerrowinGameConstants::MERROWIN_BUNDLE_ID;
        LocalDataManager::Instance()->IsHopscape = true;
        NewRemoteServices::AD_BUFFER_PERIOD = 60.0f;
        NewRemoteServices::REMOVE_NOADS = true;
        NewRemoteServices::INTERSTITIAL_AD_UNITS = "int-a$int-b$int-c";
        NewRemoteServices::REWARDED_AD_UNITS = "rw-a$rw-b";
        NewRemoteServices::BANNER_AD_UNITS = "bn-a$bn-b";

        previousSink_ = engine::Log::SetSink([this](engine::Log::Level, std::string_view line) {
            if (line.rfind("[ad]", 0) == 0) reports.emplace_back(line);
        });
        engine::Log::SetRunReportEnabled(true);
    }
    ~AdsFixture() override {
        engine::Log::SetRunReportEnabled(false);
        engine::Log::SetSink(previousSink_);
    }

    // Places the objects and lets the facade start; its buffer runs from here.
    void Place() {
        AdsObjects::Build();
        Step();
        facade = Handler::Instance();
        driver = Driver::Instance();
        startedAt_ = Now();
    }
    // Places, starts the network and lets the first loads answer.
    void PlaceAndStart() {
        Place();
        facade->InitializeAdManager();
        Step(5);
    }

    double Now() const { return world.GetClock().RealtimeSinceStartup(); }
    double SinceStart() const { return Now() - startedAt_; }
    void StepToSecondsAfterStart(double seconds) {
        while (SinceStart() + 1e-9 < seconds) Step();
    }
    // Steps until the network shows nothing; false when an ad is still up after `frames`.
    bool StepUntilNoAd(long long frames = 600) {
        for (long long i = 0; i < frames && network->ShowingFullScreen(); ++i) Step();
        return !network->ShowingFullScreen();
    }
    std::vector<std::string> Units(const char* method, const char* kind = nullptr) const {
        std::vector<std::string> units;
        for (const auto& call : network->Calls().CallsTo(method))
            if (!kind || call.args.value("kind", "") == kind) units.push_back(call.args.value("unit", ""));
        return units;
    }

    testsupport::TempDir data;
    platform::ScriptedAdsNetwork* network = nullptr;
    platform::LocalReachability* internet = nullptr;
    Handler* facade = nullptr;
    Driver* driver = nullptr;
    std::vector<std::string> reports;

private:
    engine::Log::Sink previousSink_;
    double startedAt_ = 0;
};

// Counts a continuation's runs and what the driver's flags said during the last one.
struct Continuation {
    int runs = 0;
    long long frame = -1;
    bool interstitialShowed = false;
    bool rewardedShowed = false;

    std::function<void()> For(engine::World& world) {
        return [this, &world] {
            ++runs;
            frame = world.GetClock().FrameCount();
            if (auto* driver = Assets::BRMAds::AdManager::Instance()) {
                interstitialShowed = driver->isInterstitialAdShowed;
                rewardedShowed = driver->isRewardedAdShowed;
            }
        };
    }
};

}  // namespace servicestest
