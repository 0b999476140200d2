#pragma once

#include <memory>

#include "activity_framework/tracking/SubActivities.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"
#include "ui/audio/AudioClipData.h"
#include "ui/audio/UIMusicClip.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

// The sound controller of the games and menus: tap sound, praise and try-again voices, narration, short
// effects by position in one clip list, and the game music. It caches the two audio switches when it starts
// and on UpdateSettings, and plays from the cache in between.
class MerrowinAudioController : public FabloBehaviourSingleton<MerrowinAudioController> {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> backgroundMusic;
    engine::Ref<engine::AudioSource> uiClick;
    engine::Ref<engine::AudioSource> rewardSound;
    engine::Ref<engine::AudioSource> commonAudios;
    engine::Ref<engine::AudioSource> rightOrWrong;
    bool IsMusic = true;
    bool IsSound = true;
    std::shared_ptr<const AudioClipData> audioData;
    std::shared_ptr<const UIMusicClip> uiMusicClipData;
    engine::Ref<engine::AudioSource> GameNarration;

    // A game's title narration has played since the main menu was last loaded.
    static inline bool HopscapeTittleaudioIsPlayed = false;
    // The microphone permission was refused for good.
    bool PermissionNeverAsk = false;
    // Calls with sound on since the run started; praise sounds on odd counts, try-again on even ones.
    static inline int RightFeedBackCount = 0;
    static inline int WrongFeedBackCount = 0;
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(HopscapeTittleaudioIsPlayed, RightFeedBackCount, WrongFeedBackCount);

    // An object with the six sources as children and the generated clip lists, for scenes that carry
    // the controller.
    static MerrowinAudioController* Create(engine::Transform* parent);

    // Effects by position of the clip list.
    void PlayDropSound();
    void PlayCheerUp();
    void PlayStarEffect();
    void PlaySubMenuPopup();
    void PlayClapSound();
    void PlayAutoScrollSound();
    void PlayDragSound();
    void PlayVehicleMoving();
    void PlayBirthdaySound();
    // Plays even with the sound switch off.
    void PlayMenuSound();
    void PlayBallonTapSound();
    void PlaySparkle();
    void PlayTimerComplete();
    void PlayTimerProgress();
    void PouringSound();
    void PlayHopscapeAudioClip();
    void PlayWeDidIt();
    void PlayCharecterExpression();
    void PlayCarHonk();
    void PlayBikeHonk();

    void PlayClickSound();
    void PlayRewardSound();
    void PlayRightAnswer();
    void PlayWrongAnswer();
    void PlaySelectedAudio(std::shared_ptr<const engine::AudioClip> NewClip);
    // Without a clip it only silences the narration and the praise.
    void PlayGameNarrationAudio(std::shared_ptr<const engine::AudioClip> clip);
    void StopGameNarrationAudio();
    void StopCommonAudio();

    void ToggleBackgroundMusic();
    void TurnBackgroundMusicONOFF(bool status);
    // A new tune (by name) replaces and restarts the music; the same tune keeps playing.
    void ChangeAudioClips(std::shared_ptr<const engine::AudioClip> bgClip,
                          std::shared_ptr<const engine::AudioClip> uiTap);
    // The music and tap of the first record of `activity` in uiMusicClipData; nothing changes without one.
    void ChangeAudioClipsFor(SubActivities activity);
    void UpdateSettings();
    void SetSoundOn(bool /*status*/) {}
    void SetMusicOn(bool /*status*/) {}

protected:
    void AwakeChild() override;
    void Start() override;

private:
    // A position of the clip list and whether uiClick (else commonAudios) plays it.
    struct ListSound {
        int position;
        bool onUiClick;
    };
    static constexpr ListSound kDropSound{1, false};
    static constexpr ListSound kCheerUp{2, false};
    static constexpr ListSound kStarEffect{3, true};
    static constexpr ListSound kSubMenuPopup{4, true};
    static constexpr ListSound kClapSound{5, false};
    static constexpr ListSound kAutoScrollSound{6, false};
    static constexpr ListSound kDragSound{7, false};
    static constexpr ListSound kVehicleMoving{8, false};
    static constexpr int kBirthdaySound = 9;  // looped on commonAudios as its own clip
    static constexpr ListSound kMenuSound{10, true};
    static constexpr ListSound kBallonTapSound{11, true};
    static constexpr ListSound kSparkle{12, false};
    static constexpr ListSound kTimerComplete{13, true};
    static constexpr ListSound kTimerProgress{14, true};
    static constexpr ListSound kPouringSound{15, true};
    static constexpr int kRightAnswerFirst = 18, kRightAnswerCount = 3;
    static constexpr int kWrongAnswerFirst = 22, kWrongAnswerCount = 2;
    static constexpr ListSound kHopscapeAudioClip{25, true};
    static constexpr ListSound kWeDidIt{26, false};
    static constexpr int kCharecterExpressionFirst = 27, kCharecterExpressionCount = 3;  // on uiClick
    static constexpr ListSound kCarHonk{31, false};
    static constexpr ListSound kBikeHonk{32, false};

    void PlayOnce(const ListSound& sound, bool evenWithSoundOff = false);
    // Picks one of `count` positions from `first`; sounds only on counts of the given parity.
    void PlayFeedback(int first, int count, int& counter, bool onOddCounts);
    // The clip at `position`; nullptr (and a log line) when the list has none there.
    std::shared_ptr<const engine::AudioClip> ListClip(int position) const;
};
