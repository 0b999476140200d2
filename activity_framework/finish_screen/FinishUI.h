#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Scene.h"
#include "engine/tween/SequenceHandle.h"
#include "ui/dialogs/OverlaySingleton.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class AudioController;

// The end-of-round panel over every scene: a banner with a praise word drops in, up to three stars pop
// up, the praise word and a fanfare sound, and the celebration plays; then the caller's continuation runs,
// from the celebration's end (about 2.6 s after the call), or in "BalloonPop" when the panel closes
// (2.4 s). The continuation belongs to the scene that asked: a scene load before it runs drops it, and
// also hides the panel. Headless runs report each show as "[finish] SCENE stars=N".
class FinishUI : public OverlaySingleton<FinishUI> {
public:
    static constexpr const char* kContainerName = "FinishUIContainer";
    static constexpr const char* kTemplatePath = "FinishUI/FinishUI";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";
    static constexpr bool kKeepInstanceOnQuit = true;

    static constexpr int kMaxStars = 3;
    static constexpr double kDecorFadeSeconds = 0.8;
    static constexpr float kBannerDrop = 150.0f;
    static constexpr double kBannerDropSeconds = 0.35;
    static constexpr double kBannerFadeSeconds = 0.2;
    static constexpr double kStarGrowSeconds = 0.35;
    static constexpr double kStarFadeSeconds = 0.3;
    static constexpr double kOkFadeSeconds = 0.5;
    static constexpr double kCloseDelay = 1.0;
    static constexpr double kFanfareDelayInMainRun = 1.0;
    static constexpr double kFanfareDelay = 1.5;
    // What the celebration takes when no particle controller can play it.
    static constexpr double kCelebrationSeconds = 2.6;

    static constexpr const char* kFanfareTag = "achievement";
    static constexpr const char* kPraiseTags[] = {"awesome",   "goodjob",   "congratulations",
                                                  "fantastic", "excellent", "brilliant"};
    static constexpr const char* kPraiseWords[] = {"Awesome!",   "Good job!",  "Congratulations!",
                                                   "Fantastic!", "Excellent!", "Brilliant!"};

    static inline engine::WorldFlag& isSpawnedAlready = OverlaySingleton<FinishUI>::IsSpawnedAlready;

    int FinishUICount = 0;
    int CriticalLayerSortingOrder = 1000;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<AudioController> aud;
    // The panel body; a Button on its object is the tap that closes it while it is interactable.
    engine::Ref<engine::CanvasGroup> PanelCanvasGroup;
    std::vector<engine::Ref<engine::Image>> StarImages;
    engine::Ref<engine::ParticleSystem> Effect;
    engine::Ref<engine::CanvasGroup> FinishBanner;
    // Shows the praise word of each show.
    engine::Ref<engine::Text> BannerText;
    std::vector<engine::Ref<engine::Image>> DecorImages;
    engine::Ref<engine::GameObject> _confettiParticle;

    static engine::GameObject* Container() { return OverlaySingleton<FinishUI>::Container(); }

    // Shows the panel; all callers but the test button pass (continuation or none, false, 3).
    engine::SequenceHandle ShowFinishStars(std::function<void()> onOk, bool waitForInput, int numOfStars);
    // Hides the panel at once and forgets what the last show was still going to do.
    void RefreshFinishUI();
    void Initialize();

    // The tag and the word of the last show.
    const std::string& PraiseTag() const { return praiseTag_; }
    // Counts the shows; a continuation belongs to the show it came with.
    std::uint64_t ShowSerial() const { return showSerial_; }
    const std::string& PraiseWord() const { return praiseWord_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close();
    void OnPanelClick();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void PlayVoice(const std::string& sceneName);
    void HandOverContinuation(const std::string& sceneName, std::function<void()> onOk);
    std::uint64_t showSerial_ = 0;
    engine::CanvasGroup* OkGroup() const;
    engine::Button* PanelButton() const;

    std::function<void()> _onOK;
    engine::SequenceHandle _showAnim;
    engine::Vector2 bannerHome_;
    bool bannerHomeKnown_ = false;
    std::string praiseTag_;
    std::string praiseWord_;
};
