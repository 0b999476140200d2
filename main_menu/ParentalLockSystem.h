#pragma once

#include "ui/dialogs/OverlaySingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The parental gate: one panel for the whole run, made from its template under "ParentalContainer" the
// first time anyone asks for it, and hidden until opened. So far only what the back key needs: the gate
// exists from the first scene on, and IsPanelActive tells whether it is showing. The keypad and its code
// come with the parent area.
class ParentalLockSystem : public OverlaySingleton<ParentalLockSystem> {
public:
    static constexpr const char* kContainerName = "ParentalContainer";
    static constexpr const char* kTemplatePath = "ParentalLock/ParentalLock";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";

    int CriticalLayerSortingOrder = 1000;

    // The template: an overlay canvas holding the hidden gate.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};
