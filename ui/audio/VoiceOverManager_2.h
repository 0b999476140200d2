#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// Narration chosen by a number: the clip whose name, up to its first "@", is that number's decimal text.
class VoiceOverManager_2 : public engine::Component {
public:
    std::string location = "Game Narration ";
    std::string ID;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClip;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::AudioSource> source;

    // Without a matching clip only the current narration falls silent (and one log line says so).
    void PlayVoiceOver(int a_id);

    // The first clip whose name before the first "@" equals `id` exactly; nullptr when none does.
    std::shared_ptr<const engine::AudioClip> FindClip(int a_id) const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyObj();
};
