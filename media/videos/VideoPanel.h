#pragma once

#include <vector>

// VideoData.h uses the record reader without including it.
#include "engine/data/JsonRecord.h"
#include "foundation/catalogues/VideoData.h"
#include "media/videos/DownloadedVideos.h"
#include "ui/panels/UIPanel.h"

// The playing view of the "Video" scene. So far its steps through the group: the arrows and the end of a
// video move to the next or previous video, wrapping round, through the downloaded videos in download mode
// and through all of them in stream mode. The strip, its tiles and the view's show and hide come with the
// gallery.
class VideoPanel : public UIPanel {
public:
    std::vector<GameData::VideoData> relatedVideos;
    GameData::VideoData currentVideoData;
    int currentVideoIndex = 0;
    std::vector<DownloadedVideos> downloadedVideos;
    int downloadVideoIndex = -1;

    // Moves to another video of the group (+1 or -1). In download mode with nothing downloaded it does
    // nothing: there is no video to go to.
    virtual void JumpToVideoBy(int step);
    void Highlight(const std::vector<GameData::VideoData>& related, const GameData::VideoData& video);
    void RefreshDownloadCache();
    void OrganiseDownloadVideoCache(const GameData::VideoData* current);
    bool IsViewActive() const;

    // Position of the first video with `url`; -1 when absent.
    static int IndexOf(const std::vector<GameData::VideoData>& videos, const std::string& url);
};
