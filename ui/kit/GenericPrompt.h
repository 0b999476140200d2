#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrelwood::UI {

// A label that shows a message and hides itself again.
class GenericPrompt : public engine::Component {
public:
    void ShowPrompt(const std::string& message);
    void EnablePrompt();
    void DisablePrompt();

    // Set in the scene.
    engine::Ref<engine::Text> _promptText;
};

}  // namespace Kestrelwood::UI
