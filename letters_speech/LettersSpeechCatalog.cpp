/*
 * Hands the scene registry a name and a build function for six scenes of the letters and speech
 * activities. No scene is built at this point: the address of each static Build is passed on, and
 * the scene's own kName is what ties a request to it.
 */
#include "letters_speech/LettersSpeechCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "letters_speech/speech_hub/SpeechScene.h"
#include "letters_speech/speech_practice/SpeechMainScene.h"
#include "letters_speech/speech_quiz/QuizScene.h"
#include "letters_speech/tracing/TracingGameScene.h"
#include "letters_speech/tracing/TracingMainScene.h"
#include "letters_speech/wordplay/WordplayScene.h"

void LettersSpeechCatalog::Register() {
    engine::SceneRegistry::Register(SpeechScene::kName, &SpeechScene::Build);
    engine::SceneRegistry::Register(SpeechMainScene::kName, &SpeechMainScene::Build);
    engine::SceneRegistry::Register(QuizScene::kName, &QuizScene::Build);
    engine::SceneRegistry::Register(TracingMainScene::kName, &TracingMainScene::Build);
    engine::SceneRegistry::Register(TracingGameScene::kName, &TracingGameScene::Build);
    engine::SceneRegistry::Register(WordplayScene::kName, &WordplayScene::Build);
}
