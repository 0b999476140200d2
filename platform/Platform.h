#pragma once

// Platform stand-ins: the phone's and the cloud's services (remote settings, ads, analytics and crash
// reports, local and push notifications, sign-in and cloud records, store update, reachability, links and
// mail, vibration, device id, clipboard, permissions, gallery), each behind an interface with a desktop
// implementation. Answers always reach the caller through the world's main-thread queue on a later frame,
// and every call is recorded (RecordedService::Calls) so tests and headless runs can read what was asked.
//
// Each service's double for tests is its scripted or local class itself (ScriptedAdsNetwork,
// ScriptedRemoteSettings, ...): deterministic, on the simulated clock, in a temporary data folder, with
// scripting calls for the outcomes a test needs. Doubles take a service's place through Platform::Use.
//
// Not here: the app's managers that drive these services, the speech recogniser (engine), and any real
// network SDK. Links and mail reach the desktop's opener only in a window run.
//
// Switches read (handed in by the app through PlatformSettings): the persistent data folder, the content
// URL, the probe URL, `--offline`, whether this is a window run, and the pictures folder.

#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "platform/ads/AdInputBlocker.h"
#include "platform/ads/AdPlaceholderPainter.h"
#include "platform/ads/AdsNetwork.h"
#include "platform/sign_in/Authentication.h"
#include "platform/device/Clipboard.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/cloud_records/CloudRecordStore.h"
#include "platform/device/DeviceId.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/gallery/Gallery.h"
#include "platform/links/LinkOpener.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/links/MailComposer.h"
#include "PlatformSettings.h"
#include "platform/push/PushMessaging.h"
#include "platform/reachability/Reachability.h"
#include "platform/remote_settings/RemoteSettings.h"
#include "platform/device/RuntimePermissions.h"
#include "platform/store_update/StoreUpdate.h"
#include "platform/device/Vibration.h"

namespace platform {

// The app's one way to reach the platform's services: a world service,
// `world.Service<platform::Platform>().Get<AdsNetwork>()`. The start-up hands it the switches once
// (Configure); each service is made on first use from its desktop implementation, unless a test has put a
// double in its place before (Use). A data folder left empty is taken from engine::Application.
class Platform {
public:
    explicit Platform(engine::World& world) : world_(world) {}

    // Services made before a Configure keep the settings they were made with.
    void Configure(PlatformSettings settings) {
        settings_ = std::move(settings);
        resolvedOnce_ = false;
    }
    const PlatformSettings& Settings();

    template <class Service>
    Service& Get() {
        auto& slot = std::get<std::unique_ptr<Service>>(services_);
        if (!slot) slot = Make<Service>();
        return *slot;
    }
    template <class Service>
    void Use(std::unique_ptr<Service> service) {
        if constexpr (std::is_same_v<Service, AdsNetwork>) DetachAds();
        std::get<std::unique_ptr<Service>>(services_) = std::move(service);
        if constexpr (std::is_same_v<Service, AdsNetwork>) AttachAds();
    }

private:
    template <class Service>
    std::unique_ptr<Service> Make();
    // Whatever network is in place blocks input while it shows an ad and, in a drawn run, is painted.
    void AttachAds();
    void DetachAds();

    engine::World& world_;
    std::optional<PlatformSettings> settings_;
    PlatformSettings resolved_;
    bool resolvedOnce_ = false;
    std::tuple<std::unique_ptr<RemoteSettings>, std::unique_ptr<AdsNetwork>, std::unique_ptr<CloudAnalytics>,
               std::unique_ptr<EngineAnalytics>, std::unique_ptr<LocalNotifications>, std::unique_ptr<PushMessaging>,
               std::unique_ptr<Authentication>, std::unique_ptr<CloudRecordStore>, std::unique_ptr<StoreUpdate>,
               std::unique_ptr<Reachability>, std::unique_ptr<LinkOpener>, std::unique_ptr<MailComposer>,
               std::unique_ptr<Vibration>, std::unique_ptr<DeviceId>, std::unique_ptr<Clipboard>,
               std::unique_ptr<RuntimePermissions>, std::unique_ptr<Gallery>>
        services_;
    // Declared last so they go before the ads network they read.
    std::unique_ptr<AdPlaceholderPainter> adPainter_;
    std::unique_ptr<AdInputBlocker> adBlocker_;
};

template <>
std::unique_ptr<RemoteSettings> Platform::Make<RemoteSettings>();
template <>
std::unique_ptr<AdsNetwork> Platform::Make<AdsNetwork>();
template <>
AdsNetwork& Platform::Get<AdsNetwork>();
template <>
std::unique_ptr<CloudAnalytics> Platform::Make<CloudAnalytics>();
template <>
std::unique_ptr<EngineAnalytics> Platform::Make<EngineAnalytics>();
template <>
std::unique_ptr<LocalNotifications> Platform::Make<LocalNotifications>();
template <>
std::unique_ptr<PushMessaging> Platform::Make<PushMessaging>();
template <>
std::unique_ptr<Authentication> Platform::Make<Authentication>();
template <>
std::unique_ptr<CloudRecordStore> Platform::Make<CloudRecordStore>();
template <>
std::unique_ptr<StoreUpdate> Platform::Make<StoreUpdate>();
template <>
std::unique_ptr<Reachability> Platform::Make<Reachability>();
template <>
std::unique_ptr<LinkOpener> Platform::Make<LinkOpener>();
template <>
std::unique_ptr<MailComposer> Platform::Make<MailComposer>();
template <>
std::unique_ptr<Vibration> Platform::Make<Vibration>();
template <>
std::unique_ptr<DeviceId> Platform::Make<DeviceId>();
template <>
std::unique_ptr<Clipboard> Platform::Make<Clipboard>();
template <>
std::unique_ptr<RuntimePermissions> Platform::Make<RuntimePermissions>();
template <>
std::unique_ptr<Gallery> Platform::Make<Gallery>();

}  // namespace platform
