#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/cache/EFailureReason.h"
#include "foundation/catalogues/StoryData.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class StoryManager;
class UIRemoteImage;

// One tile of the story library: to download (its download button), downloading (the ring filling with the
// pictures and the narration together) or downloaded (a tick; a tap opens the reader behind an interstitial).
// A failed attempt takes back only the files it fetched itself and never one another downloaded story lists,
// and a picture or narration that fails to load when the story opens ends the wait with the failure toast.
class StoryUIElement : public engine::Component {
public:
    enum class State { ToDownload, Downloading, Downloaded };

    static constexpr float kToastSeconds = 4.0f;
    static constexpr float kDoneToastSeconds = 1.0f;
    static constexpr float kOverlayAlpha = 0.4f;

    engine::Ref<UIRemoteImage> Thumbnail;
    engine::Ref<engine::Image> Loader, LoaderBG, DownloadOverlay, TickMark;
    engine::Ref<engine::Button> DownloadButton;
    engine::Ref<StoryManager> manager;
    GameData::StoryData storyData;
    float pageProgress = 0;
    float audioProgress = 0;

    // The ring's fill for narration and pictures at 0..100 each.
    static float RingFill(float audio, float pages);
    // Background, cover, then every page's picture.
    static std::vector<std::string> GetStoryImages(const GameData::StoryData& story);
    // Every picture and the narration are in the download cache.
    static bool IsDownloaded(const GameData::StoryData& story);
    // The files a failed attempt deletes: the story's files that were not cached when it began (`cachedBefore`)
    // and that no other downloaded story of `stories` lists.
    static std::vector<std::string> RollBackFiles(const GameData::StoryData& story,
                                                  const std::set<std::string>& cachedBefore,
                                                  const std::vector<GameData::StoryData>& stories);

    void Init(const GameData::StoryData& story);
    void SetData(const GameData::StoryData& story, bool failed);
    void ToggleStoryStatus(bool failed);
    void PerformOnClickButton();
    void OnClick();
    void SetProgress();
    State CurrentState() const { return state_; }

protected:
    void OnDestroy() override;

private:
    void CheckFileDownloadedStatus(bool failed);
    void DownloadStory();
    void StartStory();
    void OnHalfDone(std::uint64_t attempt, bool pictures);
    void OnFailure(std::uint64_t attempt, EFailureReason reason);
    void CheckFailureReasonStatus(EFailureReason reason);
    void Toast(const std::string& tag, const std::string& text, float seconds);
    void SetTapAction(bool opens);

    State state_ = State::ToDownload;
    // Each attempt's own flags: a callback of an earlier attempt finds its attempt gone and does nothing.
    std::uint64_t attempt_ = 0;
    bool picturesDone_ = false, narrationDone_ = false, attemptFailed_ = false;
    std::set<std::string> cachedBefore_;
    bool tapOpens_ = false;
    bool tapDownloads_ = false;
};
