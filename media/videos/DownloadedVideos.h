#pragma once

#include <string>
#include <vector>

// VideoData.h uses the record reader without including it.
#include "engine/data/JsonRecord.h"
#include "foundation/catalogues/VideoData.h"

// A downloaded video of the playing view's group and its place in that group's list.
struct DownloadedVideos {
    GameData::VideoData DownloadedVideo;
    // Position of the first video of the list with the same URL; -1 when absent.
    int GlobalIndex = -1;

    DownloadedVideos(GameData::VideoData video, const std::vector<GameData::VideoData>& related)
        : DownloadedVideo(std::move(video)) {
        for (std::size_t i = 0; i < related.size(); ++i) {
            if (related[i].VideoUrl == DownloadedVideo.VideoUrl) {
                GlobalIndex = static_cast<int>(i);
                break;
            }
        }
    }
};
