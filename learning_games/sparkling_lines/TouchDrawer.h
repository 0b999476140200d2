#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
}

// Draws the fuse under the finger: a press off the buttons starts a line when none is drawn or burning,
// each frame adds the finger's world point, the release ends the drawing (the line then burns itself).
class TouchDrawer : public engine::Component {
public:
    // The line template: an object with a line renderer.
    std::shared_ptr<const engine::Template> Fireline;
    engine::Coroutine drawing;

    // A line is being drawn or is burning; no new line starts meanwhile.
    static inline bool isLineActiviate = false;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(isLineActiviate);

    void StartLine();
    void FinishLine();
    // A number in [0, 1].
    static float returnRandomNumber();

protected:
    void Update() override;

private:
    engine::Routine DrawLine(engine::Ref<engine::GameObject> line);
};
