#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class ScrollRect;
}  // namespace engine

class AudioController;
class StarAnimator;

// Music keys: piano, xylophone and drum side by side in one scroll view. The button of an instrument jumps
// to it (after an interstitial), the one in view is highlighted, keys play their notes with coloured note
// bursts, tune buttons play tunes. Free play: no rounds and no finish screen.
class MusicActivityManager : public engine::Component {
public:
    static constexpr const char* kActivityId = "music";

    MusicActivityManager();

    std::vector<std::shared_ptr<const engine::AudioClip>> audioFiles;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Button> backbutton;
    std::vector<engine::Ref<engine::GameObject>> ventObjects;
    std::vector<engine::Color> colors;
    engine::Ref<engine::ParticleSystem> notePS;
    engine::Ref<StarAnimator> startAnimator;
    engine::Ref<engine::ScrollRect> contentScroller;
    bool isClicked = false;
    bool toggleAudio = false;
    engine::Ref<::AudioController> AudioController;
    std::vector<engine::Ref<engine::GameObject>> scrollerBtns;
    std::vector<engine::Ref<engine::GameObject>> scrollerBgs;
    std::vector<engine::Ref<engine::GameObject>> activitiesParent;
    int totalPSCount = 0;

    void ToggleIndex(int index);
    void OnPianoMusicButtonClicked(int tune);
    void ShowStarPS();
    void ShowNotePS();
    void ShowNotePS(engine::GameObject* at);
    void AnimateVentObjects();
    void OnBackButtonClicked();
    void Toggle(int index);
    // The zone of a content x: 0 piano, 1 xylophone, 2 drum.
    static int ZoneOf(float contentX);
    float ContentX() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Trigger(const char* tag, std::function<void()> then = {});
    void ResetButtons();
    void EmitNotes(engine::Vector3 at);
    void JumpTo(float x, std::function<void()> onComplete);

    LearningRound round_;
};
