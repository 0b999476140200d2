#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "foundation/catalogues/SpeechRecognition.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AudioController;
class SpeechMainController;
class SpeechMainData;
class VoiceTest;

// Speech practice's listening screen: asks "Say 'NAME'", opens a five-second window on the recogniser and
// judges each final text against the item's accepted answers. A text is only judged while a window is
// open, so a late result after a counted miss or the third miss changes nothing. What the child said is
// never sent anywhere: the events carry the item's name or a fixed token.
class SpeechTargetView : public engine::Component {
public:
    static constexpr double TotalTimeGiven = 5.0;
    static constexpr int kMisses = 3;
    static constexpr const char* kNotSpoken = "not_spoken";
    static constexpr const char* kNotMatched = "not_matched";

    const SpeechMainData* speechMainData = nullptr;
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::GameObject> mainscreen;
    engine::Ref<AudioController> audioController;
    engine::Ref<SpeechMainController> controller;
    double timeRemaining = 5;
    engine::Ref<engine::Button> correct, wrong, backButton;  // the first two only in debug builds
    int lifeRefill = 0;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Image> loaderImage;
    engine::Ref<VoiceTest> voiceTest;
    std::optional<GameData::SpeechRecognition> speechRecognition;
    std::string targetName;
    bool isTimeUp = true;
    std::vector<engine::Ref<engine::GameObject>> listeningAnims;
    bool isWrong = false;
    std::string resultWord, wrongWord;
    engine::Ref<engine::GameObject> StaticListeningMouth, ListenMouth;

    static inline std::map<std::string, std::vector<GameData::CategoryDetails>> targetDataDictionary;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(targetDataDictionary);

    // The category's answers in the catalogue, by its exact key; nothing for a key it has no field for.
    static const std::vector<GameData::CategoryDetails>* GetTargetData(const GameData::SpeechRecognition& catalogue,
                                                                       const std::string& category);
    // The whole text is one of the item's answers, case aside: no trimming, no words picked out.
    static bool Matches(const GameData::SpeechRecognition* catalogue, const std::string& category,
                        const std::string& itemName, const std::string& text);
    // Every answer of the category: what the recogniser listens for.
    static std::vector<std::string> Answers(const GameData::SpeechRecognition* catalogue, const std::string& category);
    static std::string Lower(std::string text);

    virtual void SetProperties();
    void ResetProperties();
    virtual void StartSpeech();
    void CheckForTargetWord(const std::string& text);
    void OnSpoken(const std::string& text) { CheckForTargetWord(text); }
    bool CrossCheckTheCurrentWord(const std::string& text) const;
    virtual void OnCorrect();
    void OnWrong();
    virtual void OnRestart();
    void OnBack();
    void GoBack();
    void TimerUP();
    void ToggleAnimators(bool on);
    void DisableMouthObject();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    std::string Category() const;
    void Listen(bool talking);
    // Opens the five-second window on the recogniser.
    void OpenWindow();
    // The quiz sends no events and waits longer before it asks again.
    virtual bool LogsEvents() const { return true; }
    virtual double RetryDelay() const { return 1.0; }

private:
    engine::Routine TriggerAudio();
    void LogMiss();

    engine::HandlerKey backKey_;
};
