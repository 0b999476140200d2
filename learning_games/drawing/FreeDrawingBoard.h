#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning_games/drawing/FreeDrawingTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class Transform;
}

class AudioController;

// The scene around free drawing: its entry and back road through the learning shell, a click and a bounce
// on each palette tap, and the proceed button's end of a drawing (three stars, then a clean frame).
class FreeDrawingBoard : public engine::Component {
public:
    engine::Ref<AudioController> sounds;

    void OnPaletteTap(engine::Transform* button);
    // The drawing is done: the stars, then the strokes go and the proceed button waits again.
    void Proceed();
    void Back();
    void ClearDrawing();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LearningRound round_{FreeDrawingTable::kProfile};
    bool finishing_ = false;
};
