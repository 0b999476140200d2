#include "main_menu/ParentalLockSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main_menu/ParentalLockTemplate.h"
#include "ui/audio/AudioController.h"
#include "ui/utilities/DelegatesExtensions.h"

namespace {

constexpr const char* kWords[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
constexpr double kShakeSeconds = 0.4;
constexpr float kShakeStrength = 28.0f;
constexpr int kShakeVibrato = 12;

void Report(const char* what) { engine::Log::RunReport(std::string("[gate] ") + what); }

// The label breaks lines at "\n" and would draw the "\r" of each separator.
std::string OnePerLine(const std::string& words) {
    std::string shown;
    for (char c : words) {
        if (c != '\r') shown += c;
    }
    return shown;
}

}  // namespace

engine::GameObject* ParentalLockSystem::BuildTemplate(engine::Transform* parent) {
    return ParentalLockTemplate::Build(parent);
}

std::string ParentalLockSystem::ConvertIntToWords(int value) {
    if (value < 1 || value > kKeyCount) return {};
    return kWords[value - 1];
}

void ParentalLockSystem::Awake() {
    engine::Ref<ParentalLockSystem> self(this);
    CallBackOnPanelDeactivate.Add([self] {
        if (self && self->aud) self->aud->StopAudio();
    });
    // The base hides the panel, which reaches DeactivatePanel before any opening.
    OverlaySingleton<ParentalLockSystem>::Awake();
}

void ParentalLockSystem::Start() {
    // An opening before the first frame has drawn its code already.
    if (FullPass_Int.empty()) ResetPassWord();
}

void ParentalLockSystem::Update() {
    const auto* input = engine::Input::Current();
    if (!input || !input->BackKeyDown()) return;
    const engine::CanvasGroup* group = GetCanvasGroup();
    // Only a gate that is fully there answers; one fading out lets the key pass.
    if (!group || group->Alpha() < 1.0f) return;
    backKeyFrame_ = engine::Time::FrameCount();
    DeactivatePanel(false);
}

bool ParentalLockSystem::HoldsBackKey() const {
    return IsPanelActive || ParentalEnabled || backKeyFrame_ == engine::Time::FrameCount();
}

void ParentalLockSystem::InitializeLock(std::function<void()> onSuccess, std::function<void()> onCancel) {
    success_.Kill();
    _onSucess = std::move(onSuccess);
    _onCancel = std::move(onCancel);
    ParentalEnabled = true;
    AudioControllerBool(true);
    ActivatePanel(true);
    ResetPassWord();
    PlayPrompt();
    Report("shown");
    RequestPicture();
}

void ParentalLockSystem::ClosePanel() { DeactivatePanel(false); }

void ParentalLockSystem::DeactivatePanel(bool quick) {
    const bool wasOpen = ParentalEnabled;
    // Any other way out ends a success sequence too, so its action never runs after the gate was left.
    if (!passing_) success_.Kill();
    AudioControllerBool(false);
    ParentalEnabled = false;
    UIPanel::DeactivatePanel(quick);
    if (wasOpen && !passing_) Report("cancelled");
}

void ParentalLockSystem::PressBack() {
    UIPanel::PressBack();
    DelegatesExtensions::SafeInvoke(_onCancel);
}

void ParentalLockSystem::AudioControllerBool(bool on) {
    if (auto* sounds = aud.Get()) sounds->GetGameObject()->SetActive(on);
}

void ParentalLockSystem::ResetPassWord() {
    CancelInvoke(kResetName);
    shake_.Kill(true);
    FullPass_Int.clear();
    FullPass_String.clear();
    InputKeyCounter = 0;
    PassCorrect = false;
    currentPasswordIndex = 0;
    for (int digit = 1; digit <= kKeyCount; ++digit) SetKeyFace(digit, NormalButton);
    CreatePassWord();
}

void ParentalLockSystem::CreatePassWord() {
    currentPassword = {};
    for (int i = 0; i < kKeyCount; ++i) PassCodeArray[i] = i + 1;
    ReShuffle(std::span<int>(PassCodeArray), codes_);
    // Entries 1 to 3 of the shuffled keys, so the digits differ.
    for (int i = 1; i <= CodeNumbers; ++i) {
        const int digit = PassCodeArray[i];
        FullPass_String += ConvertIntToWords(digit);
        if (i < CodeNumbers) FullPass_String += kWordSeparator;
        FullPass_Int += std::to_string(digit);
        currentPassword[i - 1] = digit;
    }
    if (auto* field = InputField.Get()) {
        field->SetColor(kCodeColor);
        field->SetText(OnePerLine(FullPass_String));
    }
    SetKeysEnabled(true);
}

void ParentalLockSystem::OnKeyPadClick(int digit) {
    // Keys are off while a wrong or a passed entry waits; a press from code then must not count either.
    if (!keysEnabled_ || digit < 1 || digit > kKeyCount) return;
    if (currentPasswordIndex < CodeNumbers && digit == currentPassword[currentPasswordIndex]) {
        SetKeyFace(digit, CorrectBtnSprite);
        if (InputKeyCounter < CodeNumbers) {
            const std::string entered = std::to_string(digit);
            InputPassword = InputKeyCounter == 0 ? entered : InputPassword + entered;
            ++InputKeyCounter;
        }
        ++currentPasswordIndex;
    } else {
        Fail(digit);
    }
    Play(kKeyPressTag);
    if (InputKeyCounter < CodeNumbers) return;
    if (InputPassword == FullPass_Int) {
        Succeed();
    } else if (!PassCorrect && keysEnabled_) {
        Fail(digit);
    }
}

void ParentalLockSystem::Fail(int digit) {
    currentPasswordIndex = 0;
    SetKeyFace(digit, WrongBtnSprite);
    SetKeysEnabled(false);
    Play(kFailureTag);
    Shake();
    Invoke(kResetName, kResetDelay, [this] { ResetPassWord(); });
}

void ParentalLockSystem::Succeed() {
    currentPasswordIndex = 0;
    SetKeysEnabled(false);
    Play(kSuccessTag);
    PassCorrect = true;
    engine::Text* field = InputField.Get();
    if (field) field->SetColor(kSuccessColor);
    auto& tweens = engine::TweenManager::Current();
    engine::Ref<ParentalLockSystem> self(this);
    auto sequence = tweens.CreateSequence();
    if (field) {
        // Typed into an empty label: the tween would keep the code's later letters after the word.
        field->SetText("");
        engine::Ref<engine::Text> text(field);
        auto reveal = tweens.Text([text] { return text ? text->GetText() : std::string(); },
                                  [text](const std::string& value) {
                                      if (text) text->SetText(value);
                                  },
                                  kSuccessText, kSuccessRevealSeconds);
        sequence.Append(reveal);
    } else {
        sequence.AppendInterval(kSuccessRevealSeconds);
    }
    sequence.AppendInterval(kSuccessHoldSeconds).AppendCallback([self] {
        if (self) self->FinishSuccess();
    });
    sequence.SetTarget(this);
    success_ = sequence;
}

void ParentalLockSystem::FinishSuccess() {
    passing_ = true;
    DeactivatePanel(true);
    passing_ = false;
    Report("passed");
    // From a copy: the action may open the gate again, which replaces the stored one.
    const std::function<void()> action = _onSucess;
    DelegatesExtensions::SafeInvoke(action);
}

void ParentalLockSystem::SetKeysEnabled(bool on) {
    keysEnabled_ = on;
    for (const auto& key : KeyPadButtons) {
        if (auto* button = key.Get()) button->SetInteractable(on);
    }
}

void ParentalLockSystem::SetKeyFace(int digit, const engine::SpritePtr& face) {
    const std::size_t index = static_cast<std::size_t>(digit - 1);
    if (index >= KeyPadButtons.size() || !face) return;
    auto* button = KeyPadButtons[index].Get();
    if (!button) return;
    if (auto* image = button->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(face);
}

void ParentalLockSystem::Play(const char* tag) {
    if (auto* sounds = aud.Get()) sounds->PlayAudioByTag(tag);
}

void ParentalLockSystem::PlayPrompt() {
    auto* sounds = aud.Get();
    if (!sounds) return;
    // The spoken prompt of the current language when the voice-overs brought one, else the gate's chime.
    const auto spoken = AudioController::AudioClips.find(kPromptTag);
    if (spoken != AudioController::AudioClips.end() && spoken->second) {
        if (AudioController::IsLayerOn(AudioController::EAudioLayer::Sound)) {
            sounds->GetAudioSource()->PlayOneShot(spoken->second);
        }
        return;
    }
    sounds->PlayAudioByTag(kPromptTag);
}

void ParentalLockSystem::Shake() {
    engine::RectTransform* target = shakeTarget.Get();
    if (!target) return;
    shake_.Kill(true);
    engine::Ref<engine::RectTransform> rect(target);
    const engine::Vector2 rest = target->AnchoredPosition();
    auto put = [rect](const engine::Vector2& value) {
        if (rect) rect->SetAnchoredPosition(value);
    };
    shake_ = engine::TweenManager::Current().Punch<engine::Vector2>(
        [rect] { return rect ? rect->AnchoredPosition() : engine::Vector2{}; }, put, {kShakeStrength, 0.0f},
        kShakeSeconds, kShakeVibrato);
    // Exactly back, so shakes never add up to a drift.
    shake_.SetTarget(target).OnComplete([put, rest] { put(rest); }).OnKill([put, rest] { put(rest); });
}

void ParentalLockSystem::RequestPicture() const {
    // A run with --screenshot-dir gets a picture of each opening, as it gets one of each scene.
    auto* world = engine::World::Current();
    if (auto* renderer = world ? world->FindService<engine::Renderer>() : nullptr) {
        renderer->RequestScreenshot("ParentalLockSystem");
    }
}
