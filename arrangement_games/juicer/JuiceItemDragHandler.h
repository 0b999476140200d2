#pragma once

#include <memory>

#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
}

namespace com::Merrowin::juicer {

// One ingredient on the juicer's shelf: let go within two units of the blender it drops in (the ice with
// its clink) and is counted; farther, the scene shakes and it goes back to its place.
class JuiceItemDragHandler : public Core::Example::ItemDragHandler {
public:
    static constexpr double kRestingDelay = 0.2;

    // Its resting place, taken shortly after it starts.
    engine::Vector3 Pos{};
    std::shared_ptr<const engine::AudioClip> itemAudio;

    void OnPointerUp(engine::GameObject* carried) override;
    void PlaySelectedObjectAudio();
    // Back on the shelf where the scene put it.
    void GoHome();

protected:
    void Awake() override;
    void Start() override;

private:
    // Local, so it holds before the canvas is laid out.
    engine::Vector3 home_{};
};

}  // namespace com::Merrowin::juicer
