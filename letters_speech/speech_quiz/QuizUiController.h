#pragma once

#include <string>

#include "letters_speech/speech_practice/SpeechMainController.h"

// The quiz's shared state: the practice's, with the mode and whether the next display builds new figures.
class QuizUiController : public SpeechMainController {
public:
    engine::Ref<engine::GameObject> targetObjec2;  // the pulsing picture in "Classify"
    std::string categoryClicked;                   // "Identify" or "Classify"
    bool rebuild = true;

    bool Classify() const { return categoryClicked == "Classify"; }
};
