/*
 * Runs one listening turn: it speaks a prompt, opens a timed window, and judges recognised text
 * against the word catalogue. Enabling the view leads through SetProperties, StartSpeech and
 * TriggerAudio to OpenWindow; then either CheckForTargetWord finds a match or Update runs the
 * clock out and TimerUP counts a miss. The controller's `isTargetOn` is the gate: it is true only
 * while a window is open, and both paths test it. A result is left as a flag on the controller
 * before GoBack switches the screens, while `lifeRefill` carries the misses from one retry to the
 * next.
 */
#include "letters_speech/speech_practice/SpeechTargetView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/presenter/Presenter.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/voice/VoiceTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

using Field = std::vector<GameData::CategoryDetails> GameData::SpeechRecognition::*;
// Pairs a category name with a pointer to the catalogue member holding its list. The names are
// compared exactly, case included, so they must equal the saved category string.
struct CategoryField {
    const char* key;
    Field field;
};
constexpr CategoryField kFields[] = {
    {"Alphabets", &GameData::SpeechRecognition::Alphabets},
    {"Numbers", &GameData::SpeechRecognition::Numbers},
    {"Colors", &GameData::SpeechRecognition::Colors},
    {"Fruits", &GameData::SpeechRecognition::Fruits},
    {"Vegetables", &GameData::SpeechRecognition::Vegetables},
    {"DomesticAnimals", &GameData::SpeechRecognition::DomesticAnimals},
    {"WildAnimals", &GameData::SpeechRecognition::WildAnimals},
    {"SeaAnimals", &GameData::SpeechRecognition::SeaAnimals},
    {"Vehicles", &GameData::SpeechRecognition::Vehicles},
    {"HouseHoldItems", &GameData::SpeechRecognition::HouseHoldItems},
    {"Professions", &GameData::SpeechRecognition::Professions},
};

constexpr const char* kEventPrefix = "speech_recognition_";

}  // namespace

// Works byte by byte. The unsigned char parameter matters, because passing a negative char to
// std::tolower is undefined.
std::string SpeechTargetView::Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The result points into `catalogue`, not into the dictionary, so refilling the dictionary on the
// next call leaves it valid. It lasts as long as the catalogue's list is alive and unchanged. An
// unknown category gives null.
const std::vector<GameData::CategoryDetails>* SpeechTargetView::GetTargetData(
    const GameData::SpeechRecognition& catalogue, const std::string& category) {
    targetDataDictionary.clear();
    for (const auto& entry : kFields) targetDataDictionary[entry.key] = catalogue.*entry.field;
    for (const auto& entry : kFields)
        if (category == entry.key) return &(catalogue.*entry.field);
    return nullptr;
}

// Finds the first entry with the item's name, then compares the whole text with each of its
// options, both ignoring case. With the options "cat" and "kat", "Kat" would match but "a cat"
// would not. Entries without a name are skipped, and a later entry of the same name is not
// consulted.
bool SpeechTargetView::Matches(const GameData::SpeechRecognition* catalogue, const std::string& category,
                               const std::string& itemName, const std::string& text) {
    if (!catalogue) return false;
    const auto* list = GetTargetData(*catalogue, category);
    if (!list) return false;
    const auto entry = std::find_if(list->begin(), list->end(), [&itemName](const GameData::CategoryDetails& d) {
        return d.name && Lower(*d.name) == Lower(itemName);
    });
    if (entry == list->end()) return false;
    const std::string heard = Lower(text);
    return std::any_of(entry->options.begin(), entry->options.end(),
                       [&heard](const std::string& option) { return Lower(option) == heard; });
}

// Collects the options of the whole category, not just the current item, and keeps duplicates. The
// recogniser may thus report a wrong item's word, which Matches then turns down.
std::vector<std::string> SpeechTargetView::Answers(const GameData::SpeechRecognition* catalogue,
                                                   const std::string& category) {
    std::vector<std::string> answers;
    if (!catalogue) return answers;
    if (const auto* list = GetTargetData(*catalogue, category))
        for (const auto& entry : *list) answers.insert(answers.end(), entry.options.begin(), entry.options.end());
    return answers;
}

std::string SpeechTargetView::Category() const {
    auto* data = LocalDataManager::Instance();
    return data ? data->SaveData().currentSpeechCategory : std::string();
}

void SpeechTargetView::Listen(bool talking) { Presenter::Talk(ListenMouth.Get(), StaticListeningMouth.Get(), talking); }

void SpeechTargetView::Awake() {
    if (speechRecognition) return;  // placed in the scene already
    if (auto* data = LocalDataManager::Instance())
        speechRecognition = data->GetConfig<GameData::SpeechRecognition>(EConfigFileName::SpeechRecognition);
    if (!speechRecognition) engine::Log::Warning("speech: no vocabulary catalogue; no answer can match");
}

// The reset comes before the prompt, so each visit begins with no misses and a closed window.
// Every handler added here is removed in OnDisable; otherwise a second visit would run it twice.
void SpeechTargetView::OnEnable() {
    if (controller) controller->isTargetOn = false;
    ResetProperties();
    backKey_ = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(
        backKey_,
        [self = engine::Ref<SpeechTargetView>(this)] {
            if (self) self->OnBack();
        },
        RegistryKey());
    if (backButton) backButton->OnClick().Add(this, &SpeechTargetView::OnBack);
    if (correct) correct->OnClick().Add(this, &SpeechTargetView::OnCorrect);
    if (wrong) wrong->OnClick().Add(this, &SpeechTargetView::OnWrong);
    SetProperties();
}

void SpeechTargetView::OnDisable() {
    HardwareInputManager::OnBack.Remove(backKey_);
    if (backButton) backButton->OnClick().Remove(this, &SpeechTargetView::OnBack);
    if (correct) correct->OnClick().Remove(this, &SpeechTargetView::OnCorrect);
    if (wrong) wrong->OnClick().Remove(this, &SpeechTargetView::OnWrong);
    // Closing the gate as well as stopping the recogniser means a text that still arrives is
    // ignored.
    if (controller) controller->isTargetOn = false;
    if (voiceTest) voiceTest->StopSpeech();
}

// Zero time alone would look like a time-out to Update, so `isTargetOn` is cleared too and TimerUP
// returns early.
void SpeechTargetView::ResetProperties() {
    lifeRefill = 0;
    timeRemaining = 0;
    if (loaderImage) loaderImage->SetFillAmount(0);
    if (controller) controller->isTargetOn = false;
    ToggleAnimators(false);
}

void SpeechTargetView::SetProperties() {
    targetName = speechMainData && controller ? speechMainData->GetTargetName(Category(), controller->targetIndex) : "";
    if (targetText) targetText->SetText("Say '" + targetName + "'");
    StartSpeech();
}

// Recognition stays off from here until OpenWindow asks for it again, so the spoken prompt is not
// taken as an answer.
void SpeechTargetView::StartSpeech() {
    if (voiceTest) voiceTest->StopSpeech();
    Listen(true);
    if (audioController) audioController->TriggerAudio("say");
    StartCoroutine(TriggerAudio());
}

// The item's word starts one second after "say", and the mouth goes still 1.2 seconds later, at
// about 2.2 seconds, whatever the clip's length. The window waits for the word's callback, or
// opens at once if there is no audio controller.
engine::Routine SpeechTargetView::TriggerAudio() {
    co_await engine::Wait::Seconds(1);
    Invoke("DisableMouthObject", 1.2, [this] { DisableMouthObject(); });
    auto open = [self = engine::Ref<SpeechTargetView>(this)] {
        if (self) self->OpenWindow();
    };
    if (audioController)
        audioController->TriggerAudio(Lower(targetName), open);
    else
        open();
}

void SpeechTargetView::OpenWindow() {
    // The prompt's end opens the window only while this screen is still shown.
    if (!IsActiveAndEnabled()) return;
    if (audioController) audioController->TriggerAudio("OnClick");
    ToggleAnimators(true);
    // Positive time makes Update count down and clear `isTimeUp`, which readies TimerUP for this
    // window.
    timeRemaining = TotalTimeGiven;
    if (loaderImage) loaderImage->SetFillAmount(1);
    if (voiceTest) voiceTest->GetSpeech(Answers(speechRecognition ? &*speechRecognition : nullptr, Category()));
    if (controller) controller->isTargetOn = true;
    // Lifts the block left by the previous miss; while it is set, TimerUP does nothing.
    isWrong = false;
}

void SpeechTargetView::DisableMouthObject() { Listen(false); }

void SpeechTargetView::Update() {
    if (timeRemaining > 0) {
        isTimeUp = false;
        timeRemaining -= engine::Time::DeltaTime();
        if (timer) timer->SetText(std::to_string(static_cast<int>(std::nearbyint(std::max(timeRemaining, 0.0)))));
        if (loaderImage) loaderImage->SetFillAmount(static_cast<float>(std::max(timeRemaining, 0.0) / TotalTimeGiven));
        return;
    }
    TimerUP();
}

void SpeechTargetView::TimerUP() {
    // `isTargetOn` keeps the prompt phase, when no time is set either, from counting as a miss.
    if (!controller || controller->isCompleted || isWrong || isTimeUp || !controller->isTargetOn) return;
    controller->isTargetOn = false;
    isTimeUp = true;
    OnWrong();
}

// Looks the item up by the controller's present index instead of using the stored `targetName`.
bool SpeechTargetView::CrossCheckTheCurrentWord(const std::string& text) const {
    const std::string item =
        speechMainData && controller ? speechMainData->GetTargetName(Category(), controller->targetIndex) : "";
    return Matches(speechRecognition ? &*speechRecognition : nullptr, Category(), item, text);
}

void SpeechTargetView::CheckForTargetWord(const std::string& text) {
    const bool match = CrossCheckTheCurrentWord(text);
    engine::Log::RunReport("[speech] heard \"" + text + "\" match=" + (match ? "yes" : "no"));
    // Only an open window judges: a text arriving after the window's miss was counted is too late.
    if (!controller || !controller->isTargetOn) return;
    // A text that does not match leaves the window open for another try. It is kept so that
    // LogMiss can tell a wrong word from silence if the time then runs out.
    resultWord = wrongWord = text;
    if (!match) return;  // the window's time-out counts the miss
    if (LogsEvents())
        Brelmor::Analytics::AnalyticsManager::LogEvent(kEventPrefix + Lower(Category()), "success", Lower(targetName));
    wrongWord.clear();
    OnCorrect();
}

// `isCompleted` makes a repeated call return at once. The flags are set before GoBack, so they
// already hold when the item screen appears.
void SpeechTargetView::OnCorrect() {
    if (!controller || controller->isCompleted) return;
    controller->isCompleted = true;
    controller->isTargetOn = false;
    timeRemaining = 0;
    GoBack();
    if (voiceTest) voiceTest->StopSpeech();
    resultWord.clear();
}

// Playing audio is stopped before the click is triggered; in the reverse order the click would be
// cut off.
void SpeechTargetView::GoBack() {
    if (controller && controller->targetScreen) controller->targetScreen->SetActive(false);
    if (mainscreen) mainscreen->SetActive(true);
    if (audioController) {
        audioController->StopAudio();
        audioController->TriggerAudio("OnClick");
    }
}

// An empty `wrongWord` is reported as not spoken, anything else as not matched. Both words are
// then cleared, so the next window does not inherit this one's text.
void SpeechTargetView::LogMiss() {
    if (LogsEvents())
        Brelmor::Analytics::AnalyticsManager::LogEvent(kEventPrefix + Lower(Category()), "failed",
                                                       wrongWord.empty() ? kNotSpoken : kNotMatched);
    resultWord.clear();
    wrongWord.clear();
}

// Reached from the time-out and from the debug button. Below `kMisses` it schedules another prompt
// on the same screen; at the limit it marks the item failed and leaves. With a limit of 3, misses
// one and two retry and the third ends the turn.
void SpeechTargetView::OnWrong() {
    if (!controller) return;
    isWrong = true;
    controller->isTargetOn = false;
    timeRemaining = 0;
    if (audioController) audioController->StopAudio();
    ++lifeRefill;
    LogMiss();
    if (lifeRefill < kMisses) {
        ToggleAnimators(false);
        Invoke("OnRestart", RetryDelay(), [this] { OnRestart(); });
        return;
    }
    // This also zeroes `lifeRefill`, so it must come after the comparison with the limit.
    ResetProperties();
    controller->isFailed = true;
    if (voiceTest) voiceTest->StopSpeech();
    GoBack();
}

// Only the first miss gets the "tryAgain" line, and the prompt then waits for that line's
// callback. Later misses go straight to the prompt.
void SpeechTargetView::OnRestart() {
    if (lifeRefill == 1 && controller && !controller->isCompleted && audioController) {
        Listen(true);
        audioController->TriggerAudio("tryAgain", [self = engine::Ref<SpeechTargetView>(this)] {
            // The screen may have been left while the line was playing, so the prompt restarts
            // only if the view still exists and is enabled.
            if (!self || !self->IsActiveAndEnabled()) return;
            self->Invoke("DisableMouthObject", 1.8, [s = self.Get()] { s->DisableMouthObject(); });
            self->StartSpeech();
        });
        return;
    }
    StartSpeech();
}

// Leaving this way counts as neither right nor failed; `isFromTargetScreen` records it, and is set
// before the screens switch.
void SpeechTargetView::OnBack() {
    if (!controller) return;
    controller->isFromTargetScreen = true;
    ResetProperties();
    GoBack();
    controller->ShowTalking(true);
}

// Empty references are skipped. OpenWindow alone switches these on, so they show that the app is
// listening.
void SpeechTargetView::ToggleAnimators(bool on) {
    for (const auto& anim : listeningAnims)
        if (anim) anim->SetActive(on);
}
