#pragma once

#include "engine/core/Ref.h"
#include "ui/scrolling/UIScrollable.h"

class AudioController;

// A list view whose drags are heard and seen: each drag start emits the "drag" particles at the pointer and
// plays the "drag" clip of its sound controller, cutting off whatever that controller was playing.
class DragAudioPlayer : public UIScrollable {
public:
    static constexpr const char* kDragTag = "drag";

    engine::Ref<AudioController> audioController;

protected:
    void OnDragStarted() override;
};
