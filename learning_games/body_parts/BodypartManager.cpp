/*
 * Runs the round from the entrance to the start of the next one. Start punches the body and
 * reveals the panel and the hand when the punch ends; isBodypartComplete checks the slots and,
 * once all are filled, schedules CompleteBodyPartActivity. That swaps in the finished character
 * and hands over to the LearningRound, whose callback runs ResetBody for another round. The tween
 * and round callbacks hold a Ref to the manager and test it, because the manager may be gone by
 * the time they run.
 */
#include "learning_games/body_parts/BodypartManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "learning_games/body_parts/BodyPartTable.h"
#include "learning_games/body_parts/Objectrevils.h"
#include "learning_games/shell/ParticleManagers.h"

namespace {

using Data = BodyPartTable;

void PlayOn(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches just the Image, so the object itself must be active for the character to show.
void ShowCharacter(const engine::Ref<engine::GameObject>& character, bool shown) {
    if (!character) return;
    if (auto* image = character->GetComponent<engine::Image>()) image->SetEnabled(shown);
}

}  // namespace

BodypartManager::BodypartManager() : round_(BodyPartTable::kProfile) {}

// The back handler is added and removed with the component's enabled state, so a disabled manager
// does not answer the back action.
void BodypartManager::OnEnable() {
    round_.AddBackHandler(this, [self = engine::Ref<BodypartManager>(this)] {
        if (self) self->BackToMenu();
    });
}

void BodypartManager::OnDisable() { round_.RemoveBackHandler(); }

void BodypartManager::Start() {
    round_.StopMenuMusic();
    if (bodystructure) bodyAudioSource = engine::AudioSource::FindOrAddQuiet(*bodystructure);
    PlayOn(bodyAudioSource.Get(), activityAudio);
    PlayOn(asource.Get(), bodyInstantiateAudio);
    Punch(Data::kEntrancePunchSeconds, [self = engine::Ref<BodypartManager>(this)] {
        if (!self) return;
        Show(self->optionPanel, true);
        self->ShowHand();
    });
    round_.LogEntry();
    round_.RequestBanner();
}

void BodypartManager::Update() {
    // The trail is moved every frame before the press is handled, so it is already at the pointer
    // when it is activated.
    DrawBrightEffect(GetCurrentPlatformClickPosition());
    const engine::Input* input = engine::Input::Current();
    if (!input || !trailEffect) return;
    if (input->GetMouseButtonDown(0)) {
        trailEffect->SetActive(true);
        if (auto* system = trailEffect->GetComponent<engine::ParticleSystem>()) system->Play();
    }
    if (input->GetMouseButtonUp(0)) trailEffect->SetActive(false);
}

engine::Vector3 BodypartManager::GetCurrentPlatformClickPosition() const {
    // The scene's canvas is an overlay, so its world is the screen; the mouse stands for the first finger.
    const engine::Input* input = engine::Input::Current();
    if (!input) return {};
    const engine::Vector2 at = input->MousePosition();
    return {at.x, at.y, 0};
}

void BodypartManager::DrawBrightEffect(engine::Vector3 position) {
    if (trailEffect) trailEffect->GetTransform()->SetPosition({position.x, position.y, 0});
}

engine::GameObject* BodypartManager::EmitStarburst(engine::Vector3 at) {
    ParticleManagers* effects = ParticleManagers::Instance();
    return effects ? effects->EmitParticle(kStarburstTag, at, Data::kStarburstSize) : nullptr;
}

bool BodypartManager::isBodypartComplete() {
    Show(TutHand, false);
    // A missing slot counts as unfilled, so one null entry keeps the round from ending; an empty
    // list counts as complete.
    const bool complete = std::all_of(parts.begin(), parts.end(),
                                      [](const engine::Ref<Objectrevils>& slot) { return slot && slot->iscompleted; });
    if (!complete) return false;
    Invoke("CompleteBodyPartActivity", Data::kCompleteDelay, [this] { CompleteBodyPartActivity(); });
    return true;
}

void BodypartManager::CompleteBodyPartActivity() {
    ShowCharacter(charecter, true);
    Show(whitebody, false);
    Show(optionPanel, false);
    PlayOn(bodyAudioSource.Get(), bodyInstantiateAudio);
    PlayConfetti();
    Punch(Data::kEndPunchSeconds, [self = engine::Ref<BodypartManager>(this)] {
        if (!self) return;
        self->round_.FinishRound([self] {
            if (self) self->ResetBody();
        });
    });
}

// The slots are emptied first and the offered parts return only when the punch has ended, so
// nothing can be dragged from the panel while the body is still moving.
void BodypartManager::ResetBody() {
    for (const auto& slot : parts) {
        if (slot) slot->Empty();
    }
    Show(whitebody, true);
    ShowCharacter(charecter, false);
    SetScrollValue(0);
    PlayConfetti();
    PlayOn(bodyAudioSource.Get(), bodyInstantiateAudio);
    Punch(Data::kEndPunchSeconds, [self = engine::Ref<BodypartManager>(this)] {
        if (!self) return;
        Show(self->optionPanel, true);
        for (const auto& part : self->partlist) Show(part, true);
    });
}

// Without a body there is no tween and onComplete is never called, so whatever waits on it, such
// as showing the panel, does not happen.
void BodypartManager::Punch(double seconds, std::function<void()> onComplete) {
    if (!bodystructure) return;
    engine::Transform* body = bodystructure->GetTransform();
    engine::TransformTweens::PunchScale(body, {Data::kPunch, Data::kPunch, Data::kPunch}, seconds, Data::kPunchVibrato,
                                        Data::kPunchElasticity)
        .SetTarget(body)
        .OnComplete(std::move(onComplete));
}

void BodypartManager::PlayConfetti() {
    for (auto* confetti : {confettiOne.Get(), confettiTwo.Get()}) {
        if (!confetti) continue;
        for (auto* system : confetti->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
            system->Play(false);
        }
    }
}

void BodypartManager::ShowHand() {
    // The hand needs the first offered part and the first slot; both lists are built in table
    // order, so the two belong together.
    if (!TutHand || partlist.empty() || parts.empty() || !partlist.front() || !parts.front()) return;
    TutHand->SetActive(true);
    engine::Transform* hand = TutHand->GetTransform();
    hand->SetPosition(partlist.front()->GetTransform()->Position());
    engine::TransformTweens::Move(hand, parts.front()->GetTransform()->Position(), Data::kHandSeconds)
        .SetLoops(-1)
        .SetTarget(hand);
}

// Flips the scroll view's axis: a vertical position of 0.7 reads as 0.3. A missing panel reads as
// 0, the top of the list.
float BodypartManager::ScrollValue() const {
    // The panel lists from the top, where the vertical position is 1.
    return sc ? 1.0f - sc->VerticalNormalizedPosition() : 0.0f;
}

void BodypartManager::SetScrollValue(float value) {
    if (sc) sc->SetVerticalNormalizedPosition(1.0f - value);
}

void BodypartManager::S_move(float x) {
    PlayOn(asource.Get(), buttonClick);
    float value = ScrollValue();
    // The tolerance lets a float step of -0.1 select the shrinking branch. Going down from 0.95
    // gives 1.05, clamped to 1; going up from 0.05 gives -0.05, clamped to 0.
    if (std::abs(x + Data::kScrollStep) > 1e-6f) {
        if (value <= 1) value += x;
        if (value >= 1) value = 1;
    } else {
        if (value > 0 && value <= 1) value -= Data::kScrollStep;
        if (value <= 0) value = 0;
    }
    SetScrollValue(value);
}

void BodypartManager::BackToMenu() {
    PlayOn(asource.Get(), buttonClick);
    // Hides the banner first.
    round_.Leave();
}
