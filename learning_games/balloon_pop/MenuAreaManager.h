/*
 * Declares a component that takes clicked BalloonMenuItem objects and back presses. It keeps the
 * object references, sound lists and LearningRound for that work in public members, so code that
 * builds the scene can fill them in directly. The category choice is kept apart in a private flag.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning_games/balloon_pop/BalloonPopTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
// These types appear here only inside Ref, so forward declarations are enough and this header
// doesn't need their full definitions.
class AudioSource;
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

class BalloonManager;
class BalloonMenuItem;

// Balloon pop's menu area and back road: the opening panorama of caged animals, the six category
// buttons, and the way back to the activity selection screen.
class MenuAreaManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameArea;
    engine::Ref<engine::GameObject> menuArea;
    engine::Ref<BalloonManager> balloonManager;
    engine::Ref<engine::ScrollRect> Scroll;
    bool isSceneOpen = true;
    bool hasClicked = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> ButtonClickAudio;
    std::vector<std::shared_ptr<const engine::AudioClip>> AudioClipList;
    std::vector<std::shared_ptr<const engine::AudioClip>> CategoryAudios;
    std::vector<engine::Ref<engine::Button>> CategoryButtons;
    engine::Ref<engine::AudioSource> BalloonPopBGMusic;

    LearningRound round{BalloonPopTable::kProfile};

    void OnItemClicked(BalloonMenuItem* item);
    void OpenGameScene(BalloonMenuItem* item);
    void OnBackButtonClicked();
    void BackToMenu();
    void PlayButtonClickSound();
    bool CategoryChosen() const { return categoryChosen_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayClip(std::size_t index, const std::vector<std::shared_ptr<const engine::AudioClip>>& clips);
    void SetCategoriesInteractable(bool on);
    void ShowGame();
    // Outside code reads this through CategoryChosen(); it has no public setter, unlike
    // hasClicked, which anyone can write.
    bool categoryChosen_ = false;
};
