#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class Button;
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

// The sounds wheel ("Sounds"): four sound panels, one open at a time, paged with next and previous
// buttons or picked from the cabin strip; no ads, banner or analytics. Each opened panel speaks its label.
class SoundsRollerCoaster : public engine::Component {
public:
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kLearningWheel = "LearningWheelActivity";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr int kPanels = 4;
    static constexpr double kLabelDelay = 0.3;

    // One row of the paging table: the cabin a button opens and whether it hides that button.
    struct Page {
        int cabin = 0;
        bool hidesButton = false;
        bool operator==(const Page&) const = default;
    };
    static Page NextOf(int previousActivityIndex);
    static Page PreviousOf(int previousActivityIndex);

    static inline int CurrentActivity = 0;
    static inline std::vector<engine::Ref<RollerCoasterCabin>> Cabins;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(CurrentActivity, Cabins);

    engine::Ref<AudioController> audioController;
    std::function<RollerCoasterCabin*(engine::Transform* parent)> CabinPrefab;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UIPanel> ActivityInput;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> myCG;
    engine::Ref<engine::GameObject> HolderCG;
    engine::Ref<engine::ContentSizeFitter> contentSize;
    std::vector<engine::Ref<LearningWheelActivity>> allActivities;
    int previousActivityIndex = 0;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    bool isFromMainScene = false;

    void OnClick(RollerCoasterCabin* cabin);
    void OnClickCabin(int index);
    void ClickNextButton();
    void ClickPreviousButton();
    // The back button: back to the learning wheel.
    void OnClickBack();
    // The back key before a cabin opens, and after.
    void GoBackToMainScene();
    void GoToMainMenu();
    void PlayAudio(const std::string& tag);
    void SpawnCabins();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Turn(Page page, engine::Button* button);
    void SetBackKey(bool toMainMenu);

    engine::HandlerKey soundKey_ = engine::HandlerKey::NewToken();
    engine::HandlerKey backKey_ = engine::HandlerKey::NewToken();
    engine::HandlerKey nextKey_ = engine::HandlerKey::NewToken();
    engine::HandlerKey previousKey_ = engine::HandlerKey::NewToken();
    bool backAdded_ = false;
};
