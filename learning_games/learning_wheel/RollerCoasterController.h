#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "learning_games/learning_wheel/AudioSettings.h"
#include "learning_games/learning_wheel/SoundCategories.h"

namespace engine {
class ContentSizeFitter;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class AudioController;
class LearningWheelActivity;
class RollerCoasterCabin;
class UIPanel;

// The learning wheel ("LearningWheelActivity"): a strip of cabins, one per learning panel. A tap shows an
// interstitial (a rewarded ad for a gated cabin) and then opens the cabin's panel over the strip; back
// closes the panel, then leaves. The Sounds panel adds a strip of four sound groups whose position
// highlights a group and clicks as it passes from one zone into the next.
class RollerCoasterController : public engine::Component {
public:
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kActivitySelection = "ActivitySelection";
    static constexpr const char* kIntroTag = "LearningWheelActivity";
    static constexpr const char* kAutoScrollTag = "AutoScroll";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr const char* kSoundsName = "Sounds";
    static constexpr const char* kFirstGroupTag = "S_DomesticAnimals";
    static constexpr int kGroups = 4;
    static constexpr int kBannerlessCabin = 8;
    static constexpr float kFirstGroupX = 2860;
    static constexpr float kHighlightScale = 1.2f;
    static constexpr double kGroupVoiceDelay = 0.5;

    // A zone of the group strip: the group it highlights (-1 none) and the toggle step it takes
    // (+1 SetTrue, -1 SetFalse, 0 none).
    struct Zone {
        int group = -1;
        int toggle = 0;
        bool operator==(const Zone&) const = default;
    };
    static Zone ZoneAt(float contentX);

    static inline int CurrentActivity = 0;
    static inline std::vector<engine::Ref<RollerCoasterCabin>> Cabins;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(CurrentActivity, Cabins);

    engine::Ref<AudioController> audioController;
    std::function<RollerCoasterCabin*(engine::Transform* parent)> CabinPrefab;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ContentSizeFitter> contentSize;
    engine::Ref<UIPanel> ActivityInput;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> myCG;
    engine::Ref<engine::GameObject> HolderCG;
    std::vector<engine::Ref<LearningWheelActivity>> allActivities;
    std::vector<std::string> allActivitiesNames;
    engine::Ref<engine::GameObject> logoObj;
    std::vector<SoundCategories> _soundCategories;
    std::array<engine::Ref<engine::GameObject>, kGroups> scrollerBtns;
    std::array<engine::Ref<engine::GameObject>, kGroups> scrollerBgs;
    bool isFromMainScene = false;
    bool isClicked = false;
    bool toggleAudio = false;
    std::string Audio_Name;
    engine::Ref<engine::ScrollRect> contentScroller;
    std::string CurrentActivityName;
    std::array<AudioSettings, kGroups> settings{{
        {true, "S_DomesticAnimals", 2856},
        {false, "S_WildAnimals", 943},
        {true, "S_Birds", -973},
        {false, "S_Vehicles", -2856},
    }};

    void OnClick(RollerCoasterCabin* cabin);
    void OnClickCabin(int index);
    void ToggleIndex(int index);
    void OnClickBack();
    void GoToMainMenu() { OnClickBack(); }
    void Back();
    void SnapTo(engine::RectTransform* target);
    void PlayAudio(const std::string& tag);
    void PlayAudio();
    void SpawnCabins();
    // The strip content's x for a group, taking its voice and parity; 2860 and no change for any other index.
    float ScrollerValue(int index);
    // The strip view shows: the strip and its holder are both active.
    bool StripShowing() const;
    // The dialog of a scene load that failed.
    static void ShowLoadFailure();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OpenCabin(engine::Ref<RollerCoasterCabin> cabin, bool afterReward);
    void ResetHighlights();
    void Highlight(int group);
    void UpdateGroupStrip();
    void SetTrue();
    void SetFalse();
    void LogSoundGroup(int group);
    void ShowLogo(bool on);

    engine::HandlerKey soundKey_ = engine::HandlerKey::NewToken();
    engine::HandlerKey backKey_ = engine::HandlerKey::NewToken();
};
