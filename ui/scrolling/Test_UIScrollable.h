#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/audio/AudioController.h"
#include "ui/scrolling/UIScrollable.h"

// A demonstration list whose items go under a chosen object, that starts scrolled to its right end, and
// that sounds and sparkles when the child drags it.
class Test_UIScrollable : public UIScrollable {
public:
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::GameObject> mainContent;

protected:
    void OnDragStarted() override;
    void ClearContent() override;
    void PopulateContent() override;
};
