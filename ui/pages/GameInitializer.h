#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kestrelwood::Common {

// App-wide flags and the second back-key event. So far the flags the menus and the scene loader read;
// the component's own frame work comes with the page stack.
class GameInitializer : public engine::Component {
public:
    static inline engine::Event<> onAndroidBackClickedEvent;
    static inline bool isPopUpEnable = false;
    static inline bool IsMainmenu = true;
    static inline bool MerrowinMainSceneIsLoaded = false;
    static inline bool SkipTutorialForRandomClick = false;
};

}  // namespace Kestrelwood::Common
