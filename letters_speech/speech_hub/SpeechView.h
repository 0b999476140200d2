#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class AudioController;
class CabinViews;
class ScrollerData;
class SpeechActivitiesData;
class SpeechSceneData;

namespace MossyPip::SpeechRecognition {

// The speech hub: a strip of tiles in two groups (learning and quiz), section buttons that jump to a group
// and a highlight of the section in view. A tile tap checks, in order: coming soon, the tiles that do
// nothing, the microphone permission, busy tap particles, a rewarded ad; then it stores the key and loads
// the tile's scene with a ring of progress on the tile.
class SpeechView : public engine::Component {
public:
    static constexpr const char* kComingSoon = "Coming Soon!  New Fun Learning Activity";
    static constexpr const char* kNoMicrophone = "I can't hear you! I need microphone access to teach you.";
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
    static constexpr const char* kRewardCategory = "SpeakAndLearn";
    static constexpr double WaitingTime = 0.0;
    static constexpr double kEntrySlideSeconds = 2.0;

    const SpeechActivitiesData* data = nullptr;
    const SpeechSceneData* _sceneData = nullptr;
    // Builds one tile of the strip for a tile index of a group (the builder's template).
    std::function<CabinViews*(int group, int tile, engine::Transform* content)> tileTemplate;
    std::function<void(int group, engine::Transform* content)> headerTemplate;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<AudioController> audioController;
    float DownloadPercent = 0;
    std::vector<engine::Ref<CabinViews>> Cabins;
    std::vector<engine::Ref<engine::Button>> scrollerBtns;
    std::vector<engine::Ref<engine::GameObject>> scrollerBgs;
    bool isClicked = false;
    bool toggleAudio = false;
    const ScrollerData* scrollerData = nullptr;
    std::string curCategory;
    int selectedindex = 0;
    bool OnScorlling = false;
    // Set once the hub's spoken lines are in; the welcome waits for them a moment.
    bool voicesReady = false;

    static inline float ScrollOldPos = 0;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(ScrollOldPos);

    void InstantiateObjects();
    void DelayedScrollingFromMainScene();
    void CheckAnimComplete() { OnScorlling = false; }
    void ToggleIndex(int index);
    void ResetScaling();
    void Scaller(float x);
    void SetTrue();
    void SetFalse();
    void OnClick(CabinViews* tile);
    void OnBack();
    bool FromMainMenu() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LoadSceneAsync(CabinViews* tile);
    void Go(CabinViews* tile);
    void Highlight(int section);
    engine::Routine Welcome();

    engine::HandlerKey backKey_;
    bool built_ = false;
};

}  // namespace MossyPip::SpeechRecognition
