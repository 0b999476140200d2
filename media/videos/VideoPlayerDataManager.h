#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "foundation/cache/EFailureReason.h"
// VideoData.h uses the record reader without including it.
#include "engine/data/JsonRecord.h"
#include "foundation/catalogues/VideoData.h"
#include "foundation/singletons/GenericSingleton.h"
#include "media/videos/VideoContentTypes.h"

namespace engine {
class AudioSource;
}
class AudioController;

// The "Video" scene's manager. Class-wide, what the scene is asked to show: the main menu writes it before
// it loads that scene. So far of the scene's own part: the free space a download needs, the toasts of a
// failed download, and starting a video in the open playing view.
class VideoPlayerDataManager : public GenericSingleton<VideoPlayerDataManager> {
public:
    static inline VideoContentTypes ContentType = VideoContentTypes::Rhymes;

    static constexpr const char* kNotEnoughSpace = "There is not enough space on the device.";
    static constexpr float kToastSeconds = 4.0f;

    // The type whose value name is exactly `name`; every other text reads as Rhymes.
    static VideoContentTypes ContentTypeNamed(std::string_view name) {
        return name == "Shows" ? VideoContentTypes::Shows : VideoContentTypes::Rhymes;
    }

    // Free space a download needs.
    std::int64_t requiredSpaceInMB = 100;
    engine::Ref<engine::AudioSource> downloadNotificationAudio;
    engine::Ref<engine::AudioSource> NoInternetNotificationAudio;
    // The scene's tagged sounds.
    engine::Ref<AudioController> audioController;

    // Whether the storage of the video cache has less free space than a download needs. Storage that
    // cannot be asked counts as having room (the download then fails on its own if it has not).
    bool IsStorageFull();
    // The toast (and sound) of a failed download; a cancelled one shows nothing.
    void CheckForError(EFailureReason reason);
    // The reason to report for a failed fetch of `url`: a URL of no known video type is a technical fault,
    // whatever the download cache said, so an online child is not told there is no internet.
    static EFailureReason ReasonFor(std::string_view url, EFailureReason reason);
    // Plays the cached file of `video`; `sameWindow` in the open playing view (the gallery's road, which opens
    // the view first, comes with the gallery).
    void PlayOfflineVideo(const GameData::VideoData& video, const std::vector<GameData::VideoData>& relatedVideos,
                          bool sameWindow);
    // Closes what plays and, after the interstitial, plays `path` (a cache file or a web address).
    void PlayVideo(const std::string& path);
    // "{GB}(GB).{MB}(MB)" from 1 GB up, "{MB}(MB)" below.
    static std::string SpaceText(std::uintmax_t bytes);

private:
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(ContentType);
};
