#pragma once

#include <map>
#include <string>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

// The kids salon's controller ("KidsSaloon"): the picker, the cleaning, the styling and the result; the
// looping tool sounds, the placed tool's on-screen countdown, and the salon's calls from the framework.
class KidsSaloonGameController : public com::Merrowin::Core::BaseGameController,
                                 public com::Merrowin::Core::SubMenuRegister {
public:
    static inline engine::Ref<KidsSaloonGameController> instance;
    static constexpr const char* kSceneName = "KidsSaloon";
    // A complete menu offers Done this long after the menu is done while the camera is zoomed in.
    static constexpr double kDoneAfterZoomSeconds = 4.0;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();
    // The tool sound index of a dragged copy's name, or -1.
    static int ToolSoundIndex(const std::string& copyName);

    // Set in the scene.
    // What a styling item shows where it lands, by the item's name.
    std::map<std::string, engine::SpritePtr> placedSprites;
    // The looping tool sounds: 0 shampoo, 1 hair dryer, 2 comb, 3 shower.
    std::vector<engine::Ref<engine::AudioSource>> AudioList;
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::AudioSource> timerSound;
    engine::Ref<engine::Button> cleanPhaseDoneBtn;
    engine::Ref<engine::GameObject> decorationShakeObj;
    std::vector<engine::Ref<engine::GameObject>> BubblesEffects;
    std::vector<engine::Ref<engine::GameObject>> WaterDropEffect;
    engine::Ref<engine::GameObject> AreaStarEffect;

    void OpenSubMenu() override { Restart(); }
    // A tool sound starts once and keeps playing while the tool is rubbed.
    void PlayAudio(int index);
    void StopAudio(int index);
    void CountDownTimer(int seconds);
    void StopCountDown();
    // The selected kid's entry of a per-kid list, or nullptr.
    engine::GameObject* SelectedOf(const std::vector<engine::Ref<engine::GameObject>>& list) const;

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;

private:
    engine::AudioSource* Sound(int index) const;
    engine::Routine CountDown(int seconds);
    engine::Coroutine countDown_;
};
