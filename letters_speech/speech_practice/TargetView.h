#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AudioController;
class SpeechMainController;
class SpeechMainView;

// Presents one item on the item screen: the figure pops up, the presenter says the category word and the
// item's name, then the listening screen opens (or, after three misses, the finish follows). It lives on
// the item's figure, so its steps end when the figure goes.
class TargetView : public engine::Component {
public:
    void Init(AudioController* audio, SpeechMainController* controller, SpeechMainView* view);

private:
    engine::Routine PlayAudios();
    engine::Routine GoToTargetScreen();
    void ToggleScreens();

    engine::Ref<AudioController> audio_;
    engine::Ref<SpeechMainController> controller_;
    engine::Ref<SpeechMainView> view_;
};
