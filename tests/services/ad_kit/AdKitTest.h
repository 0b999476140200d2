/*
 * Sets up the world that the ad kit tests share and gives them ads they can script. The
 * constructor configures the platform, forces the device online and registers a template for each
 * house ad, so a house ad built later has something to be made from. The destructor takes back the
 * templates and the log switch, which are set through static calls and so are not tied to the life
 * of this world. The two fakes count their calls and answer readiness from a plain field, so a
 * test can read what a service did with its list.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "main_menu/InternalAd.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/ad_kit/BannerAd.h"
#include "services/ad_kit/IBannerAd.h"
#include "services/ad_kit/IInterestialAd.h"
#include "services/ad_kit/InterstitialAd.h"
#include "tests/foundation/FoundationTest.h"

namespace adkittest {

// A world with a configured platform, the house-ad templates in place and the app's log on.
class AdKitTest : public testsupport::FoundationTest {
public:
    AdKitTest() {
        // Configure runs before SetOnline, which asks this same platform service for its
        // Reachability.
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        world.Service<platform::Platform>().Configure(settings);
        engine::Log::SetAppLogEnabled(true);
        SetOnline(true);
        engine::TemplateRegistry::Register(
            brm::ads::InternalAds::InterstitialAd::internalAdPath, [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("InternalAdManager", parent);
                root->AddComponent<InternalAd>();
                return root;
            });
        engine::TemplateRegistry::Register(
            brm::ads::InternalAds::BannerAd::internalAdPath,
            [](engine::Transform* parent) { return engine::GameObject::Create("LocalBanner", parent); });
    }
    ~AdKitTest() override {
        engine::TemplateRegistry::Unregister(brm::ads::InternalAds::InterstitialAd::internalAdPath);
        engine::TemplateRegistry::Unregister(brm::ads::InternalAds::BannerAd::internalAdPath);
        engine::Log::SetAppLogEnabled(false);
    }

    void SetOnline(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        // The cast is to a reference, so a Reachability of another type throws std::bad_cast here
        // instead of quietly leaving the connection state as it was.
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(online);
    }
};

// A network's ad that a test scripts.
class FakeBanner : public brm::ads::IBannerAd {
public:
    explicit FakeBanner(bool ready) : ready(ready) {}
    void HideAd() override { ++hides; }
    void ShowAd(brm::ads::BannerPos position) override {
        ++shows;
        shownAt = position;
    }
    bool IsReady() const override { return ready; }

    bool ready;
    int shows = 0;
    int hides = 0;
    // TOP is also the value before the first ShowAd, so a position check means something only with
    // another position or together with shows.
    brm::ads::BannerPos shownAt = brm::ads::BannerPos::TOP;
};

class FakeInterstitial : public brm::ads::IInterestialAd {
public:
    explicit FakeInterstitial(bool ready) : ready(ready) {}
    void RequestAd() override { ++requests; }
    void ShowAd() override { ++shows; }
    bool IsAdReady() const override { return ready; }

    bool ready;
    int requests = 0;
    int shows = 0;
};

}  // namespace adkittest
