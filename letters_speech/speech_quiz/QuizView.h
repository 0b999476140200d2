#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AudioController;
class QuizUiController;
class QuizMainView;

// Speaks one question (or, after three misses, its answer) and opens the listening screen; it lives on a
// shown figure, so its steps end with it.
class QuizView : public engine::Component {
public:
    void Init(AudioController* audio, QuizUiController* controller, QuizMainView* view);

private:
    engine::Routine PlayAudios();
    engine::Routine GoToTargetScreen();

    engine::Ref<AudioController> audio_;
    engine::Ref<QuizUiController> controller_;
    engine::Ref<QuizMainView> view_;
};
