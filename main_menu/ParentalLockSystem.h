#pragma once

#include <array>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "ui/dialogs/OverlaySingleton.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class AudioController;

// The parental gate: one panel for the whole run, made from its template under "ParentalContainer" the
// first time anyone asks for it, and hidden until a caller opens it with InitializeLock. It shows three
// different digits as words; pressing them in that order on the keypad passes, and the success action runs
// 1.3 s after the last right key. A wrong key draws a new code half a second later. The close button hides
// it and runs the cancel action; the back key hides it and runs neither. Headless runs report each
// opening and its end as "[gate] shown", "[gate] passed" or "[gate] cancelled".
class ParentalLockSystem : public OverlaySingleton<ParentalLockSystem> {
public:
    static constexpr const char* kContainerName = "ParentalContainer";
    static constexpr const char* kTemplatePath = "ParentalLock/ParentalLock";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";

    static constexpr int CodeNumbers = 3;
    static constexpr int kKeyCount = 9;
    static constexpr double kResetDelay = 0.5;
    static constexpr double kSuccessRevealSeconds = 0.5;
    static constexpr double kSuccessHoldSeconds = 0.8;
    static constexpr const char* kResetName = "ResetPassWord";
    static constexpr const char* kSuccessText = "Success";
    static constexpr const char* kWordSeparator = "\r\n";
    static constexpr engine::Color kCodeColor = engine::Color::White();
    static constexpr engine::Color kSuccessColor{37.0f / 255.0f, 169.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    // The gate's sound tags.
    static constexpr const char* kPromptTag = "callthegrownupstohelp";
    static constexpr const char* kKeyPressTag = "OnKeyPress";
    static constexpr const char* kFailureTag = "OnFailure";
    static constexpr const char* kSuccessTag = "OnSuccess";

    int CriticalLayerSortingOrder = 1000;

    // Set in the template.
    engine::Ref<AudioController> aud;
    engine::SpritePtr NormalButton;
    engine::SpritePtr CorrectBtnSprite;
    engine::SpritePtr WrongBtnSprite;
    engine::Ref<engine::Text> InputField;
    // The keys of the digits 1 to 9, in that order.
    std::vector<engine::Ref<engine::Button>> KeyPadButtons;
    // Shaken when a code goes wrong.
    engine::Ref<engine::RectTransform> shakeTarget;

    // The current opening's actions, kept until the next one.
    std::function<void()> _onSucess;
    std::function<void()> _onCancel;
    // The code: digits ("472"), words ("Four\r\nSeven\r\nTwo") and numbers.
    std::string FullPass_Int;
    std::string FullPass_String;
    std::array<int, kKeyCount> PassCodeArray{};
    std::array<int, CodeNumbers> currentPassword{};
    int currentPasswordIndex = 0;
    // The right digits entered so far.
    std::string InputPassword;
    int InputKeyCounter = 0;
    bool PassCorrect = false;
    // From InitializeLock until the gate is hidden; callers read it so as not to open the gate twice.
    bool ParentalEnabled = false;

    // Shows the gate at once with a new code. Opening it again while it is up replaces both actions and
    // ends a success sequence that was running, so a later caller's action never runs without its own entry.
    void InitializeLock(std::function<void()> onSuccess, std::function<void()> onCancel);
    // Hides it with the fade; runs no action.
    void ClosePanel();
    void OnKeyPadClick(int digit);
    void ResetPassWord();
    void AudioControllerBool(bool on);
    void DeactivatePanel(bool quick) override;
    void PressBack() override;

    // The back key belongs to the gate while it is up, and in the frame in which it closed the gate, so
    // the other back-key handlers of that frame leave it alone whatever order they run in.
    bool HoldsBackKey() const;

    // "One" to "Nine"; anything else gives the empty text.
    static std::string ConvertIntToWords(int value);

    // In place: each position swaps with a random one at or after it.
    template <class T>
    static void ReShuffle(std::span<T> items, std::mt19937& generator) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i)
            std::swap(items[i], items[std::uniform_int_distribution<int>(i, count - 1)(generator)]);
    }

    // The template: an overlay canvas holding the hidden gate.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CreatePassWord();
    void Fail(int digit);
    void Succeed();
    void FinishSuccess();
    void SetKeysEnabled(bool on);
    void SetKeyFace(int digit, const engine::SpritePtr& face);
    void Play(const char* tag);
    void PlayPrompt();
    void Shake();
    void RequestPicture() const;

    bool keysEnabled_ = false;
    // Set while the success sequence hides the gate, which is no cancelling.
    bool passing_ = false;
    long long backKeyFrame_ = -1;
    engine::TweenHandle success_;
    engine::TweenHandle shake_;
    // The codes come from a generator of the gate's own, seeded from the run's seed, so a seeded run shows the
    // same codes however many random draws the screens behind the gate made first.
    std::mt19937 codes_{engine::Random::Seed() ^ 0x9a7eu};
};
