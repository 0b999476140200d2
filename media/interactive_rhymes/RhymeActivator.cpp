/*
 * Turns the stored rhyme name into one visible object and its song at the scene's start, and
 * leaves for the gallery on back. Objects and songs are paired by index, so both lists must be
 * filled in the same order before Start runs. An attempt is counted on entry, a success on
 * leaving.
 */
#include "media/interactive_rhymes/RhymeActivator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/progress/PerformanceManager.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

void RhymeActivator::Start() {
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->StopAudio();
    // With the clip cleared first, a name that matches nothing leaves nothing to play below.
    if (audioSource) audioSource->SetClip(nullptr);
    const std::string name = engine::PlayerPrefs::GetString(kRhymeNameKey, "");
    for (std::size_t i = 0; i < InteractiveRhymesScenes.size(); ++i) {
        engine::GameObject* rhyme = InteractiveRhymesScenes[i].Get();
        if (!rhyme) continue;
        rhyme->SetActive(false);
        if (rhyme->Name() != name) continue;
        rhyme->SetActive(true);
        // A song list shorter than the object list still shows the rhyme, without a song.
        if (audioSource && i < InteractiveRhymesAudios.size()) audioSource->SetClip(InteractiveRhymesAudios[i]);
    }
    if (audioSource && audioSource->Clip()) audioSource->Play();
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementAttempts(1);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

void RhymeActivator::OnEnable() { HardwareInputManager::OnBack.Add(this, &RhymeActivator::OnBack); }

void RhymeActivator::OnDisable() { HardwareInputManager::OnBack.Remove(this, &RhymeActivator::OnBack); }

void RhymeActivator::OnBack() {
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementSuccess(1);
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(kGallery, false);
}
