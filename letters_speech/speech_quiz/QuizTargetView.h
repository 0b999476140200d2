#pragma once

#include "letters_speech/speech_practice/SpeechTargetView.h"

class QuizUiController;

// The quiz's listening screen: the practice's rules (window, matching, misses), asking "Name this ..." or
// "Name the ..." with the question's picture, sending no events and waiting 2.5 s before asking again.
class QuizTargetView : public SpeechTargetView {
public:
    engine::Ref<engine::GameObject> TargetImageBg, ClassifyTargetImg;

    void SetProperties() override;
    void StartSpeech() override;
    void OnCorrect() override;
    void OnRestart() override;

protected:
    bool LogsEvents() const override { return false; }
    double RetryDelay() const override { return 2.5; }

private:
    QuizUiController* Quiz() const;
    void Prompt();
};
