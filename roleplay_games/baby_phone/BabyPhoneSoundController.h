#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/tween/TweenHandle.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// A sound board of the phone (animals, ambient sounds, fruits, vegetables, colours): a row of icons and one
// big picture. A tap shows the picture, says the item's name and then plays its sound: `loopCount` times
// 1 s apart, or looping for the ambient sounds. Each time the page opens it taps an icon by itself.
class BabyPhoneSoundController : public engine::Component {
public:
    // The first opening of each page in a run only clears its flag: the icons are made at its start.
    static inline std::array<bool, BabyPhoneTable::kSectionCount> FirstTimeOpening{true, true, true, true,
                                                                                   true, true, true, true};
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(FirstTimeOpening);

    int section = BabyPhoneTable::kFruits;
    std::vector<BabyPhoneSoundDataContainer> soundData;
    int loopCount = BabyPhoneTable::kLoopCount;
    engine::Ref<engine::Image> _selectedAnimalImage;
    // The chosen item's name under the big picture (optional).
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::AudioSource> _selectedAnimalAudioSource;
    // The item's spoken name plays here.
    engine::Ref<engine::AudioSource> voiceSource;
    engine::Ref<engine::Transform> _containerTransform;
    std::function<engine::Button*(engine::Transform* container, const BabyPhoneSoundDataContainer& data)> makeIcon;

    std::vector<engine::Ref<engine::GameObject>> _soundUIHeadList;
    bool IsRandomClick = true;
    int RandomValue = 0;

    void OnSoundIconClicked(const BabyPhoneSoundDataContainer& data);
    void ChangeContactButtonState(bool flag);
    void EnableThisButton(const std::string& btnName);
    // The item's sound has started this many times on this page.
    int SoundPlays() const { return soundPlays_; }
    bool Loops() const { return section == BabyPhoneTable::kAmbientSounds; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateSoundIcons();
    void SetUI(const BabyPhoneSoundDataContainer& data);
    void ShowChosen();
    void StartAutoTap();
    engine::Routine AutoTap();
    engine::Routine Repeat(int n, double firstWait);
    engine::Routine LoopAfterVoice();
    void PlaySound();
    void Pulse();
    bool VoicePlaying() const;

    engine::TweenHandle pulse_;
    int soundPlays_ = 0;
};
