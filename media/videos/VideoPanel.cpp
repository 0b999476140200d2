/*
 * Steps through a group of videos and hands the chosen one to VideoPlayerDataManager. Two
 * positions are kept for the current video, one in relatedVideos and one in the downloaded subset,
 * and both are looked up by URL. A step first rebuilds the subset from the file cache, then moves
 * within the list that the mode selects.
 */
#include "media/videos/VideoPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/cache/FileManager.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/state/LocalDataManager.h"
#include "media/videos/VideoPlayerDataManager.h"

int VideoPanel::IndexOf(const std::vector<GameData::VideoData>& videos, const std::string& url) {
    for (std::size_t i = 0; i < videos.size(); ++i) {
        if (videos[i].VideoUrl == url) return static_cast<int>(i);
    }
    return -1;
}

bool VideoPanel::IsViewActive() const { return GetGameObject()->ActiveInHierarchy(); }

void VideoPanel::Highlight(const std::vector<GameData::VideoData>& related, const GameData::VideoData& video) {
    currentVideoData = video;
    // Becomes -1 when the video is not in the list.
    currentVideoIndex = IndexOf(related, video.VideoUrl);
}

void VideoPanel::RefreshDownloadCache() {
    downloadedVideos.clear();
    for (const auto& video : relatedVideos) {
        // The constructor looks up the video's place in the group, which the sort below relies on.
        if (FileManager::IsFileDownloaded(video.VideoUrl)) downloadedVideos.emplace_back(video, relatedVideos);
    }
    OrganiseDownloadVideoCache(&currentVideoData);
}

void VideoPanel::OrganiseDownloadVideoCache(const GameData::VideoData* current) {
    // With videos A, B, C, D and only B and D downloaded, the places are 1 and 3; if D is current,
    // downloadVideoIndex becomes 1. Entries with the same URL share a place and keep their order.
    std::stable_sort(
        downloadedVideos.begin(), downloadedVideos.end(),
        [](const DownloadedVideos& a, const DownloadedVideos& b) { return a.GlobalIndex < b.GlobalIndex; });
    downloadVideoIndex = -1;
    if (!current) return;
    for (std::size_t i = 0; i < downloadedVideos.size(); ++i) {
        if (downloadedVideos[i].DownloadedVideo.VideoUrl == current->VideoUrl) {
            downloadVideoIndex = static_cast<int>(i);
            break;
        }
    }
}

void VideoPanel::JumpToVideoBy(int step) {
    // Files may have been fetched or deleted since the last step, so the subset and its index are
    // rebuilt before use.
    RefreshDownloadCache();
    auto* data = LocalDataManager::Instance();
    auto* manager = VideoPlayerDataManager::Instance();
    if (!manager) return;
    // Without saved data the step stays within the downloaded videos.
    const bool downloadMode = data ? data->SaveData().AllowDownload : true;
    if (downloadMode) {
        // The only downloaded video may have failed and been deleted: then there is nowhere to go.
        if (downloadedVideos.empty()) return;
        const auto next = EnumeratorExtensions::JumpBy(downloadedVideos, downloadVideoIndex, step);
        if (!next) return;
        currentVideoData = next->DownloadedVideo;
        // The URL is a video's identity; two videos may share a title.
        OrganiseDownloadVideoCache(&currentVideoData);
        Highlight(relatedVideos, currentVideoData);
        manager->PlayOfflineVideo(currentVideoData, relatedVideos, true);
        return;
    }
    if (relatedVideos.empty()) return;
    const auto next = EnumeratorExtensions::JumpBy(relatedVideos, currentVideoIndex, step);
    if (!next) return;
    Highlight(relatedVideos, *next);
    // Stream mode still plays the cached file where there is one and uses the URL only otherwise.
    if (FileManager::IsFileDownloaded(next->VideoUrl)) {
        FileManager::Instance()->GetVideo(
            [](const std::optional<std::vector<std::string>>& paths) {
                // The manager is looked up again because it may have gone by the time the paths
                // arrive.
                auto* manager = VideoPlayerDataManager::Instance();
                if (manager && paths && !paths->empty()) manager->PlayVideo(paths->front());
            },
            this, nullptr, nullptr, true, {next->VideoUrl});
    } else {
        manager->PlayVideo(next->VideoUrl);
    }
}
