#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class AudioController;
class SpeechMainController;

// The end of a said item on both speech screens: after `delay`, the cheer with the clapping presenter and the
// finish screen's three stars, whose close goes on to the next item (at once when there is no finish screen).
class SpeechFinish {
public:
    static engine::Routine Play(double delay, engine::Ref<AudioController> audio,
                                engine::Ref<SpeechMainController> controller, engine::Ref<engine::GameObject> clapMouth,
                                engine::Ref<engine::GameObject> clapStillMouth, std::function<void()> next);
};
