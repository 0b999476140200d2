#pragma once

#include "letters_speech/speech_practice/SpeechRecognitionPermissionSetup.h"

// The quiz's start-up check of the speech-recognition authorisation, the same as practice's.
class QuizPermissionSetup : public SpeechRecognitionPermissionSetup {};
