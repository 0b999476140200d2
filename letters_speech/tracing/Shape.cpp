/*
 * Works out which stroke of a figure is next and points the markers and the demonstration hand at
 * it. Progress is not stored here: it is read each time from the strokes' completed flags, so the
 * hand and the index follow those flags. A figure starts its own guidance only when the scene has
 * no CompoundShape.
 */
#include "letters_speech/tracing/Shape.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "letters_speech/tracing/CompoundShape.h"
#include "letters_speech/tracing/GameManager.h"
#include "letters_speech/tracing/Path.h"
#include "letters_speech/tracing/TracingHandDemo.h"
#include "ui/audio/AudioController.h"

// "B-2" gives "B"; a name without a hyphen comes back whole, as substr then runs to the end.
std::string Shape::LabelOf(const std::string& objectName) { return objectName.substr(0, objectName.find('-')); }

std::string Shape::Label() const { return LabelOf(GetGameObject()->Name()); }

int Shape::GetCurrentPathIndex() const {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] && !paths[i]->completed) return static_cast<int>(i);
    return -1;
}

bool Shape::IsCurrentPath(const Path* path) const {
    if (!path) return false;
    const auto found = std::find_if(paths.begin(), paths.end(), [path](const auto& p) { return p.Get() == path; });
    if (found == paths.end()) return true;
    // With stroke 0 completed and 1 and 2 open, stroke 1 passes and stroke 2 does not. Empty
    // entries count as completed.
    return std::all_of(paths.begin(), found, [](const auto& p) { return !p || p->completed; });
}

void Shape::ShowPathNumbers(int index) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i]) paths[i]->SetNumbersStatus(static_cast<int>(i) == index);
}

// Swaps the first "Path" in the stroke's name for the label: under figure "B-2", a stroke named
// "Path-1" gives "B-1". A name without "Path" is used unchanged.
std::string Shape::HandParameter(const Path& path) const {
    std::string name = path.GetGameObject()->Name();
    const std::size_t at = name.find("Path");
    if (at != std::string::npos) name.replace(at, 4, Label());
    return name;
}

void Shape::EnableTracingHand() {
    const int index = GetCurrentPathIndex();
    if (index < 0) return;
    Path* path = paths[static_cast<std::size_t>(index)].Get();
    if (engine::Animator* figureAnimator = animator.Get()) {
        figureAnimator->SetTrigger(GetGameObject()->Name());
        figureAnimator->SetTrigger(HandParameter(*path));
    }
    if (TracingHandDemo* demo = handDemo.Get()) demo->Play(path);
}

// Acts on the first open stroke, so call it before marking the shown stroke completed; afterwards
// it would address the next stroke's parameter, or return early when none is left.
void Shape::DisableTracingHand() {
    const int index = GetCurrentPathIndex();
    if (index < 0) return;
    Path* path = paths[static_cast<std::size_t>(index)].Get();
    if (engine::Animator* figureAnimator = animator.Get()) figureAnimator->SetBool(HandParameter(*path), false);
    if (TracingHandDemo* demo = handDemo.Get()) demo->Stop();
}

void Shape::Spell() {
    if (!clip) return;
    // The speaker and the reset speak the name: with sound switched off they stay quiet like every sound.
    if (!AudioController::IsLayerOn(AudioController::EAudioLayer::Sound)) return;
    GameManager* manager = GameManager::instance.Get();
    AudioController* audio = manager ? manager->AudioController.Get() : nullptr;
    engine::AudioSource* source = audio ? audio->GetAudioSource() : nullptr;
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

std::string Shape::GetTitle() const {
    if (auto* compound = engine::GameObject::FindObjectOfType<CompoundShape>())
        return LabelOf(compound->GetGameObject()->Name());
    return Label();
}

void Shape::Start() {
    if (!engine::GameObject::FindObjectOfType<CompoundShape>() && !paths.empty()) {
        // The delay lets the animator be assigned below before the hand asks for it.
        Invoke(kEnableTracingHand, kFirstHandDelay, [this] { EnableTracingHand(); });
        ShowPathNumbers(0);
    }
    animator = GetGameObject()->GetComponent<engine::Animator>();
}
