#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class ActivityCabin;
class ActivityData;
class AudioController;

// The controller of the "ActivitySelection" screen: builds one tile per activity of the edition, plays the
// opening scroll, and opens the tapped tile's scene with a progress ring on the tile (in the Merrowin
// edition a marked tile first shows a rewarded ad). It lives as long as its scene.
//
// Once a tap has started a tile's ad or load, the screen takes no more taps: the 2 s tap guard alone would
// let a tap during a long ad or load start a second one.
class ActivitySelectionManager : public engine::Component {
public:
    static constexpr const char* kSceneName = "ActivitySelection";
    static constexpr const char* kAdCategory = "Activity";
    static constexpr const char* kTitleTag = "Activity";
    static constexpr const char* kAutoScrollTag = "AutoScroll";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr float WaitingTime = 0.0f;
    static constexpr double kScrollSeconds = 2.0;
    static constexpr double kLogoDelay = 1.0;
    // The engine's load progress stops here until the scene may activate.
    static constexpr float kReadyProgress = 0.9f;

    static inline engine::Ref<ActivitySelectionManager> instance;
    // Where the row stood when the screen was left, restored when an activity returns here.
    static inline float SrollOldPos = 0.0f;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(SrollOldPos);

    // The list in use, chosen on creation from the two editions' lists.
    const ActivityData* data = nullptr;
    const ActivityData* MossyPip_Data = nullptr;
    const ActivityData* Merrowin_Data = nullptr;

    // Set in the scene. The template makes one hidden tile under the parent given.
    std::function<ActivityCabin*(engine::Transform*)> tileTemplate;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    int rows = 1;  // tiles stacked in each column of the row
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::GameObject> logoObj;
    engine::Ref<engine::Button> backButton;

    std::vector<engine::Ref<ActivityCabin>> Cabins;

    // A tap on the tile of the entry with this name (its English name, whatever the caption shows).
    void OnClick(const std::string& name);
    // The back key and the on-screen back button; nothing once a tile's load has started.
    void OnBack();
    void InstantiateObjects();
    bool LoadStarted() const { return loadStarted_; }

    // The screen value of a scene's load: its name in lower case, "Colors" as "color_sorting".
    static std::string ScreenValue(const std::string& sceneName);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TapContinuation(const std::string& name);
    void LoadTile(int position);
    void LayOutTiles();
    void OpeningScroll();
    void DelayedScrolling(const std::function<void()>& start, std::function<void()> completion, float wait);
    void EnableBack();
    void PlaySound(const char* tag);
    engine::Routine LoadRoutine(std::string sceneName, engine::Ref<ActivityCabin> tile);

    bool loadStarted_ = false;
    engine::TweenHandle scroll_;
};
