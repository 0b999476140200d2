/*
 * Reveals a list of objects one by one from a coroutine started at each enable. In the kids-music
 * scene a step also presses the key, through the button component that fits the selected
 * instrument, and the tutorial follows at the end if it is on. In other scenes the step enables
 * the audio source at the same index. With UseScale set, disabling shrinks and hides the objects,
 * ready to grow again next time.
 */
#include "arrangement_games/kids_music/AnimateOnStart.h"

#include "arrangement_games/kids_music/DrumCommonButton.h"
#include "arrangement_games/kids_music/GuitarCommonKeyButton.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "arrangement_games/kids_music/PianoCommonKeyButton.h"
#include "arrangement_games/kids_music/XylophoneCommonKeyButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace com::Merrowin::KidsMusic;

// Intro passes the controller's selected item id straight in as this value, so the numbers must
// stay in step with those ids.
enum Instrument { kPiano = 0, kDrums = 1, kGuitar = 2, kXylophone = 3 };

bool InMusicScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == KidsMusicGameController::kSceneName;
}

}  // namespace

void AnimateOnStart::OnEnable() { StartCoroutine(Intro()); }

void AnimateOnStart::OnDisable() {
    // Without UseScale Intro does not activate the objects, so hiding them here would leave them
    // hidden.
    if (!UseScale) return;
    for (const auto& ref : animatingObjects) {
        if (engine::GameObject* object = ref.Get()) {
            object->GetTransform()->SetLocalScale({0, 0, 0});
            object->SetActive(false);
        }
    }
}

void AnimateOnStart::AutoPlay(engine::GameObject& key, int instrument) {
    switch (instrument) {
        case kXylophone:
            if (auto* bar = key.GetComponent<XylophoneCommonKeyButton>()) bar->OnClickButton();
            break;
        case kDrums:
            if (auto* pad = key.GetComponent<DrumCommonButton>()) pad->OnButtonClick();
            break;
        // With the default step of 0.1 s, the 0.3 s delay makes a string sound about when the
        // third one after it appears.
        case kGuitar:
            if (auto* string = key.GetComponent<GuitarCommonKeyButton>())
                // A panel closed meanwhile keeps its strings quiet.
                string->Invoke("OnClick", kGuitarDelay, [string] {
                    if (string->IsActiveAndEnabled()) string->OnClick();
                });
            break;
        case kPiano:
            if (auto* piano = key.GetComponent<PianoCommonKeyButton>()) piano->OnButtonClick();
            break;
        default:
            break;
    }
}

engine::Routine AnimateOnStart::Intro() {
    const bool music = InMusicScene();
    const auto* game = KidsMusicGameController::instance.Get();
    // With no controller, -1 matches no instrument: the keys still pop in, but silently.
    const int instrument = game ? game->SelectedItemId() : -1;
    for (std::size_t i = 0; i < animatingObjects.size(); ++i) {
        engine::GameObject* object = animatingObjects[i].Get();
        if (object && UseScale) {
            object->SetActive(true);
            // The tween is not awaited: at 0.75 s each and a 0.1 s step, up to eight objects grow
            // at once.
            engine::TransformTweens::Scale(object->GetTransform(), ScaleValue, kGrowSeconds);
        }
        if (object && music) {
            AutoPlay(*object, instrument);
        } else if (!music && i < audioSource.size()) {
            if (engine::AudioSource* source = audioSource[i].Get()) source->SetEnabled(true);
        }
        // Empty entries wait as well, so the timing follows the index: entry 5 comes after about
        // 0.5 s.
        co_await engine::Wait::Seconds(TIME_DELAY);
    }
    if (!music) co_return;
    if (auto* tutorial = KidsMusicTutorialManager::instance.Get(); tutorial && tutorial->IsTutorialOn())
        tutorial->EnableTutorial();
}
