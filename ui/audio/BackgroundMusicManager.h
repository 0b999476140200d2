#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "foundation/singletons/GenericManager.h"

namespace engine {
class AudioSource;
}

// The persistent player of the menu music, which also decides where menu music may sound: silent in the
// activities that bring their own sound, and whenever the music switch is off. It follows scene changes
// and settings changes while enabled.
class BackgroundMusicManager : public GenericManager<BackgroundMusicManager> {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> bgAudioClip;
    // Two tunes that take turns; an empty one is filled with a generated tune when its turn comes.
    std::array<std::shared_ptr<const engine::AudioClip>, 2> MerrowinNewClips;
    // The position in MerrowinNewClips of the tune played last.
    int RandomClipVal = 0;

    // Starts the menu tune unless music is switched off or a tune is already playing; ends an alternating
    // tune's wait without its callback.
    void PlayAudio();
    void StopAudio();
    // The other of the two tunes (the first call takes position 1), then `action` its length plus 1 s later.
    void PlayMerrowinAudio(std::function<void()> action);
    void OnValueChange();
    void OnSceneChanged(engine::Scene previous, engine::Scene next);

    // Whether menu music may sound in the scene of that name (exact match).
    static bool SceneAllowsMusic(std::string_view sceneName);
    // The menu tune on instruments (made once per run), so the app needs no music file.
    static std::shared_ptr<const engine::AudioClip> GeneratedMenuTune();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AlternateTune(std::function<void()> action);
    static std::shared_ptr<const engine::AudioClip> AlternateTuneClip(int position);
};
