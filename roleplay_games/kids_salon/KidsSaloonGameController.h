#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The kids salon's controller ("KidsSaloon"). So far what the overlay's Done press reads: the star effect
// shown once the salon's menu is complete.
class KidsSaloonGameController : public com::Merrowin::Core::BaseGameController {
public:
    static inline engine::Ref<KidsSaloonGameController> instance;
    static constexpr const char* kSceneName = "KidsSaloon";
    // A complete menu offers Done this long after the menu is done while the camera is zoomed in.
    static constexpr double kDoneAfterZoomSeconds = 4.0;
    // The tool sounds stopped when a tool is let go, by the dragged copy's name.
    struct ToolSound {
        const char* tool;
        int index;
    };
    static constexpr ToolSound kToolSounds[] = {{"Sponge", 0}, {"HairDryer", 1}, {"Comb", 2}, {"Shower", 3}};

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene.
    engine::Ref<engine::GameObject> AreaStarEffect;
    // The looping tool sounds, by the index the dragged tool's name gives.
    std::vector<engine::Ref<engine::AudioSource>> toolSounds;

    // A tool let go stops its sound; an index past the list stops nothing.
    void StopAudio(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= toolSounds.size()) return;
        if (engine::AudioSource* source = toolSounds[static_cast<std::size_t>(index)].Get()) source->Stop();
    }

protected:
    void AwakeChild() override {
        BaseGameController::AwakeChild();
        instance = this;
    }
    void OnDestroyChild() override { instance = nullptr; }
};
