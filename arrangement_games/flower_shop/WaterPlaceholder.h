#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class WaterSprayAnimator;

// The watering target of a pot, shown by the drop of the watering can: a finished pot gets the close-up
// of itself being watered (its vase, flower, decorations and cards) for a few seconds; an unfinished one
// nothing, and the target hides itself again.
class WaterPlaceholder : public engine::Component {
public:
    // Set in the scene: the close-up, the pot's own images and objects, and the close-up's images.
    engine::Ref<engine::GameObject> _waterSprayOverlay;
    engine::Ref<engine::Image> _thisPot;
    engine::Ref<engine::Image> _thisFlower;
    std::vector<engine::Ref<engine::GameObject>> _thisDeco;
    std::vector<engine::Ref<engine::GameObject>> _thisMessage;
    engine::Ref<engine::Image> _pot;
    engine::Ref<engine::Image> _flower;
    engine::Ref<engine::Image> _Decco;
    std::vector<engine::Ref<engine::Image>> _MesageCard;
    // The spray over the close-up (may be absent).
    engine::Ref<WaterSprayAnimator> spray;

    void CloseOverlay(double delay);

protected:
    void OnEnable() override;

private:
    engine::Routine DelayAction(double delay);
};
