/*
 * Builds each platform service on its first Get and resolves the settings that many of them are
 * made with. The generic Get in the header calls the Make specialisation for the requested type
 * and keeps the result in the services tuple. The ads network takes its own path, because an input
 * blocker and a painter must be attached to whichever network is in place and detached before it
 * is replaced.
 */
#include "Platform.h"

#include "engine/core/World.h"
#include "platform/links/DesktopLinkOpener.h"
#include "platform/links/DesktopMailComposer.h"
#include "platform/ads/LocalAdsNetwork.h"
#include "platform/sign_in/LocalAuthentication.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/analytics/LocalEngineAnalytics.h"
#include "platform/push/LocalPushMessaging.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/remote_settings/LocalRemoteSettings.h"
#include "platform/store_update/ScriptedStoreUpdate.h"
#include "platform/cloud_records/SqliteCloudRecordStore.h"
#include "platform/notifications/StoredNotifications.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"

namespace platform {

const PlatformSettings& Platform::Settings() {
    // Resolved at the first need and then reused until Configure clears the flag. The returned
    // reference is to the one stored copy, so a holder sees its values change when settings are
    // resolved again after a later Configure.
    if (!resolvedOnce_) {
        if (!settings_)
            engine::Log::Warning("[platform] used before the start-up configured it; desktop defaults apply");
        resolved_ = settings_.value_or(PlatformSettings{});
        // Filled in on the resolved copy only, so an explicit folder wins and the application
        // service is asked just when none was given.
        if (resolved_.dataFolder.empty())
            resolved_.dataFolder = world_.Service<engine::Application>().PersistentDataPath();
        resolvedOnce_ = true;
    }
    return resolved_;
}

template <>
std::unique_ptr<RemoteSettings> Platform::Make<RemoteSettings>() {
    return std::make_unique<LocalRemoteSettings>(world_, Settings());
}

template <>
std::unique_ptr<AdsNetwork> Platform::Make<AdsNetwork>() {
    return std::make_unique<LocalAdsNetwork>(world_, Settings());
}

// Replaces the generic Get so that the first use also attaches the blocker and painter. The slot
// must be filled first, since AttachAds reads the network from it.
template <>
AdsNetwork& Platform::Get<AdsNetwork>() {
    auto& slot = std::get<std::unique_ptr<AdsNetwork>>(services_);
    if (!slot) {
        slot = Make<AdsNetwork>();
        AttachAds();
    }
    return *slot;
}

void Platform::AttachAds() {
    const auto& ads = std::get<std::unique_ptr<AdsNetwork>>(services_);
    // Use may have put a null pointer in the slot; nothing is attached then, and the next Get
    // makes the desktop network.
    if (!ads) return;
    adBlocker_ = std::make_unique<AdInputBlocker>(world_, *ads);
    // Only where something is drawn: headless runs report the ad in the log instead.
    if (world_.FindService<engine::Renderer>()) adPainter_ = std::make_unique<AdPlaceholderPainter>(world_, *ads);
}

// Both helpers hold hooks that refer to the network, so Use calls this before the old network is
// destroyed.
void Platform::DetachAds() {
    adPainter_.reset();
    adBlocker_.reset();
}

template <>
std::unique_ptr<CloudAnalytics> Platform::Make<CloudAnalytics>() {
    return std::make_unique<LocalCloudAnalytics>(world_, Settings());
}

template <>
std::unique_ptr<EngineAnalytics> Platform::Make<EngineAnalytics>() {
    return std::make_unique<LocalEngineAnalytics>(world_, Settings());
}

template <>
std::unique_ptr<LocalNotifications> Platform::Make<LocalNotifications>() {
    return std::make_unique<StoredNotifications>(world_, Settings());
}

// Works from the preference store instead of the platform settings, so making it does not resolve
// them.
template <>
std::unique_ptr<PushMessaging> Platform::Make<PushMessaging>() {
    return std::make_unique<LocalPushMessaging>(world_, world_.Service<engine::PreferenceStore>());
}

template <>
std::unique_ptr<Authentication> Platform::Make<Authentication>() {
    return std::make_unique<LocalAuthentication>(world_, Settings());
}

template <>
std::unique_ptr<CloudRecordStore> Platform::Make<CloudRecordStore>() {
    return std::make_unique<SqliteCloudRecordStore>(world_, Settings());
}

// Needs only the world, so asking for it before Configure logs no warning about missing settings.
template <>
std::unique_ptr<StoreUpdate> Platform::Make<StoreUpdate>() {
    return std::make_unique<ScriptedStoreUpdate>(world_);
}

template <>
std::unique_ptr<Reachability> Platform::Make<Reachability>() {
    return std::make_unique<LocalReachability>(world_, Settings());
}

template <>
std::unique_ptr<LinkOpener> Platform::Make<LinkOpener>() {
    return std::make_unique<DesktopLinkOpener>(world_, Settings());
}

template <>
std::unique_ptr<MailComposer> Platform::Make<MailComposer>() {
    return std::make_unique<DesktopMailComposer>(world_, Settings());
}

// There is no separate desktop class here: the type callers ask for is the one built, as with the
// device id, clipboard, permissions and gallery.
template <>
std::unique_ptr<Vibration> Platform::Make<Vibration>() {
    return std::make_unique<Vibration>(world_);
}

template <>
std::unique_ptr<DeviceId> Platform::Make<DeviceId>() {
    return std::make_unique<DeviceId>(world_, Settings());
}

template <>
std::unique_ptr<Clipboard> Platform::Make<Clipboard>() {
    return std::make_unique<Clipboard>(world_);
}

template <>
std::unique_ptr<RuntimePermissions> Platform::Make<RuntimePermissions>() {
    auto permissions = std::make_unique<RuntimePermissions>(world_);
    // A text that names no stance leaves the microphone unscripted, at whatever RuntimePermissions
    // starts with.
    if (auto stance = RuntimePermissions::StanceNamed(Settings().microphonePermission))
        permissions->Script(RuntimePermissions::kMicrophone, *stance);
    return permissions;
}

template <>
std::unique_ptr<Gallery> Platform::Make<Gallery>() {
    return std::make_unique<Gallery>(world_, Settings());
}

}  // namespace platform
