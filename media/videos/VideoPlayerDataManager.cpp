/*
 * Takes a chosen video to the player and tells the user about failures. PlayOfflineVideo asks the
 * file cache for the local path and passes it to PlayVideo, which empties the player, lets an
 * interstitial run and only then opens the path. Beside this, IsStorageFull compares free space
 * with the required amount, and ReasonFor narrows a failure to what CheckForError should announce.
 */
#include "media/videos/VideoPlayerDataManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/cache/FileManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "media/videos/MediaPlayer.h"
#include "media/videos/VideoPlayerManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "platform/device/StorageStatistics.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/UIToastNotification.h"

namespace {

constexpr std::uintmax_t kMegabyte = 1048576;
constexpr std::uintmax_t kGigabyte = 1024 * kMegabyte;

void Toast(const std::string& key, const std::string& text) {
    UIToastNotification::TriggerToast(LocalizedText::GetLocalizedText(key).value_or(text),
                                      VideoPlayerDataManager::kToastSeconds);
}

}  // namespace

// Both units round down, and the figure after the dot is whole megabytes, not a decimal fraction:
// 1610612736 bytes give "1(GB).512(MB)".
std::string VideoPlayerDataManager::SpaceText(std::uintmax_t bytes) {
    if (bytes < kGigabyte) return std::to_string(bytes / kMegabyte) + "(MB)";
    return std::to_string(bytes / kGigabyte) + "(GB)." + std::to_string(bytes % kGigabyte / kMegabyte) + "(MB)";
}

bool VideoPlayerDataManager::IsStorageFull() {
    const auto space = GetWorld().Service<platform::StorageStatistics>().Of(MediaPlayer::CacheFolder());
    // An unreadable size counts as not full, so a failed query alone does not report a lack of
    // space.
    if (!space) {
        engine::Log::AppWarning("The free space of the video cache's storage could not be read");
        return false;
    }
    engine::Log::AppInfo("Total device space: " + SpaceText(space->total));
    engine::Log::AppInfo("Free device space: " + SpaceText(space->available));
    // A negative setting is raised to 0 before the unsigned cast, which would turn it into a huge
    // requirement. A setting of 200 needs 209715200 bytes, and exactly that much free is enough.
    const auto required = static_cast<std::uintmax_t>(std::max<std::int64_t>(0, requiredSpaceInMB)) * kMegabyte;
    const bool full = space->available < required;
    engine::Log::AppInfo(full ? kNotEnoughSpace : "There is enough space on the device.");
    return full;
}

EFailureReason VideoPlayerDataManager::ReasonFor(std::string_view url, EFailureReason reason) {
    // For a file of another type the given reason is replaced, so storage and connection notices
    // appear for videos only.
    return FileManager::GetFileType(url) == EFileType::Video ? reason : EFailureReason::TECHNICAL;
}

void VideoPlayerDataManager::CheckForError(EFailureReason reason) {
    switch (reason) {
        case EFailureReason::TECHNICAL:
            Toast("OnTechnicalIssue", "Technical Issue!");
            break;
        case EFailureReason::STORAGEFULL:
            Toast("OnStorageFull", "Storage Full!");
            break;
        case EFailureReason::INTERNETCONNECTION:
            Toast("OnDownloadInterrupt", "No internet connection");
            // Running audio is stopped before the spoken notice starts. With Sound off, the toast
            // alone tells the user.
            if (audioController) audioController->StopAudio();
            if (NoInternetNotificationAudio && AudioController::IsLayerOn(AudioController::EAudioLayer::Sound))
                NoInternetNotificationAudio->Play();
            break;
        // Ends without a notice.
        case EFailureReason::SELF:
            break;
    }
}

void VideoPlayerDataManager::PlayOfflineVideo(const GameData::VideoData& video,
                                              const std::vector<GameData::VideoData>& /*relatedVideos*/,
                                              bool sameWindow) {
    if (auto* files = FileManager::Instance()) {
        files->GetVideo(
            [sameWindow](const std::optional<std::vector<std::string>>& paths) {
                auto* manager = VideoPlayerDataManager::Instance();
                if (!manager || !paths || paths->empty()) return;
                if (sameWindow) {
                    manager->PlayVideo(paths->front());
                } else {
                    engine::Log::Warning("[video] the gallery cannot open the playing view yet");
                }
            },
            this, nullptr, nullptr, true, {video.VideoUrl});
    }
    auto* player = VideoPlayerManager::Instance.Get();
    // With no player the event is logged under "shows".
    std::string type =
        player && player->currentContentType == static_cast<int>(VideoContentTypes::Rhymes) ? "rhymes" : "shows";
    std::string name = ComponentExtensions::RemoveSpaceAndSymbol(video.VideoName);
    // Taking unsigned char matters: tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    Brelmor::Analytics::AnalyticsManager::LogEvent(type, "selected", name);
}

void VideoPlayerDataManager::PlayVideo(const std::string& path) {
    // Closes the previous video before the interstitial, so it does not play on behind it.
    if (auto* player = VideoPlayerManager::Instance.Get()) player->EmptyPath();
    // The path is captured by copy because the interstitial may run this after PlayVideo has
    // returned; the player is looked up afresh for the same reason.
    auto play = [path] {
        auto* player = VideoPlayerManager::Instance.Get();
        if (!player) return;
        player->ToggleBuffer(false);
        player->SetVideoPath(path);
        if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->ShowBanner(1, 1);
    };
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) {
        ads->ShowInterstitial(play);
    } else {
        // Without an ads handler nothing else would start the video.
        play();
    }
}
