/*
 * Runs the music screen around one value, the x position of the scroll content. Update turns that
 * x into a zone on each frame and redraws the button highlight from it, so no separate record of
 * the current instrument is kept. ToggleIndex changes the instrument by moving the content, after
 * the interstitial step, and Update then picks up the new zone. Note bursts go through EmitNotes,
 * which limits how many live at once. Entry, the back key and leaving are passed to round_.
 */
#include "learning_games/music_keys/MusicActivityManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/progress/PerformanceManager.h"
#include "learning_games/music_keys/MusicTable.h"
#include "learning_games/music_keys/StarAnimator.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"

namespace {

using Data = MusicTable;
using Analytics = Brelmor::Analytics::AnalyticsManager;

// A missing object gives an empty name. The characters pass through unsigned char because
// std::tolower is undefined for negative values, which plain char can hold for non-ASCII bytes.
std::string LowerName(const engine::Ref<engine::GameObject>& object) {
    std::string name = object ? object->Name() : std::string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

MusicActivityManager::MusicActivityManager() : round_(MusicTable::kProfile) {}

// The content moves left to bring later instruments into view, so x falls from piano to drum. The
// limits belong to the lower side: an x exactly at kPianoZone is already zone 1.
int MusicActivityManager::ZoneOf(float contentX) {
    if (contentX > Data::kPianoZone) return 0;
    if (contentX > Data::kDrumZone) return 1;
    return 2;
}

float MusicActivityManager::ContentX() const {
    const engine::RectTransform* content = contentScroller ? contentScroller->Content() : nullptr;
    return content ? content->AnchoredPosition().x : Data::kPianoX;
}

// With no audio controller the follow-up runs at once, so a chain of steps does not stop for want
// of sound.
void MusicActivityManager::Trigger(const char* tag, std::function<void()> then) {
    if (AudioController) {
        AudioController->TriggerAudio(tag, std::move(then));
    } else if (then) {
        then();
    }
}

void MusicActivityManager::Awake() {
    // The piano panel stays hidden until the delayed half of Toggle(0), called from Start, shows
    // it.
    if (!activitiesParent.empty()) Show(activitiesParent[0], false);
    JumpTo(Data::kPianoX, {});
    if (!scrollerBtns.empty()) Analytics::LogEvent("music", "selected", LowerName(scrollerBtns[0]));
    // The piano's name is chained to the end of the title instead of being triggered beside it.
    Trigger("Music", [self = engine::Ref<MusicActivityManager>(this)] {
        if (self) self->Trigger("Piano");
    });
}

void MusicActivityManager::OnEnable() {
    round_.LogEntry();
    round_.AddBackHandler(this, [self = engine::Ref<MusicActivityManager>(this)] {
        if (self) self->OnBackButtonClicked();
    });
    if (backbutton) {
        // Removing before adding keeps a single registration, so one click cannot run the handler
        // twice after repeated enabling.
        backbutton->OnClick().Remove(this, &MusicActivityManager::OnBackButtonClicked);
        backbutton->OnClick().Add(this, &MusicActivityManager::OnBackButtonClicked);
    }
}

void MusicActivityManager::OnDisable() {
    round_.RemoveBackHandler();
    if (backbutton) backbutton->OnClick().Remove(this, &MusicActivityManager::OnBackButtonClicked);
}

void MusicActivityManager::Start() {
    Toggle(0);
    // With no round to win or lose, opening the screen counts as one attempt and one success.
    if (auto* performance = PerformanceManager::Instance()) {
        performance->IncrementAttempts(1);
        performance->IncrementSuccess(1);
    }
}

void MusicActivityManager::ResetButtons() {
    for (const auto& button : scrollerBtns) {
        if (button) button->GetTransform()->SetLocalScale({1, 1, 1});
    }
    for (const auto& background : scrollerBgs) Show(background, false);
}

void MusicActivityManager::Update() {
    const float x = ContentX();
    // All highlights are cleared first and then one is set, so leaving a zone needs no code of its
    // own.
    ResetButtons();
    const int zone = ZoneOf(x);
    if (zone < int(scrollerBtns.size()) && scrollerBtns[std::size_t(zone)]) {
        scrollerBtns[std::size_t(zone)]->GetTransform()->SetLocalScale(
            {Data::kButtonScale, Data::kButtonScale, Data::kButtonScale});
    }
    if (zone < int(scrollerBgs.size())) Show(scrollerBgs[std::size_t(zone)], true);
    // The flag flips together with the click sound, so crossing into or out of the xylophone zone
    // sounds once and staying there adds nothing on later frames.
    if (zone == 1 && !toggleAudio) {
        toggleAudio = true;
        Trigger("OnClick");
    } else if (zone != 1 && toggleAudio) {
        toggleAudio = false;
        Trigger("OnClick");
    }
}

void MusicActivityManager::JumpTo(float x, std::function<void()> onComplete) {
    engine::RectTransform* content = contentScroller ? contentScroller->Content() : nullptr;
    // The completion must run even when there is nothing to move, because ToggleIndex relies on it
    // to clear isClicked.
    if (!content) {
        if (onComplete) onComplete();
        return;
    }
    engine::UiTweens::AnchorPosX(content, x, 0).SetTarget(content).OnComplete(std::move(onComplete));
}

void MusicActivityManager::ToggleIndex(int index) {
    if (isClicked) return;
    // The work is packed into a callback because an interstitial may come first, and self is
    // tested because the manager may be gone by the time it runs.
    auto next = [self = engine::Ref<MusicActivityManager>(this), index] {
        if (!self) return;
        MusicActivityManager& m = *self;
        if (index >= 0 && index < int(m.scrollerBtns.size())) {
            Analytics::LogEvent("music", "selected", LowerName(m.scrollerBtns[std::size_t(index)]));
        }
        if (m.audioSource) m.audioSource->Stop();
        m.Toggle(index);
        if (m.contentScroller) m.contentScroller->SetEnabled(false);
        const char* name = index == 0 ? "Piano" : index == 1 ? "Xylo" : "Drum";
        m.Trigger("OnClick");
        m.Trigger(name);
        // This must be set before JumpTo, whose completion clears it. Without content that
        // completion runs inside the call, and setting the flag afterwards would leave the buttons
        // locked.
        m.isClicked = true;
        m.ResetButtons();
        float x = Data::kOtherX;
        if (index == 0) {
            x = Data::kPianoX;
            m.toggleAudio = true;
        } else if (index == 1) {
            x = Data::kXyloX;
            m.toggleAudio = false;
        } else if (index == 2) {
            x = Data::kDrumX;
            m.toggleAudio = true;
        }
        m.JumpTo(x, [self] {
            if (self) self->isClicked = false;
        });
        if (m.contentScroller) m.contentScroller->SetEnabled(true);
    };
    round_.NextAfterInterstitial(next, false);
}

// Hides the panel now and shows it again after kToggleSeconds. The delayed call holds the panel
// itself, not the index, and an index outside the list is ignored.
void MusicActivityManager::Toggle(int index) {
    if (index < 0 || index >= int(activitiesParent.size())) return;
    engine::Ref<engine::GameObject> panel = activitiesParent[std::size_t(index)];
    Show(panel, false);
    Invoke("Toggle", Data::kToggleSeconds, [panel] { Show(panel, true); });
}

void MusicActivityManager::OnPianoMusicButtonClicked(int tune) {
    if (!audioSource || tune < 0 || tune >= int(audioFiles.size())) return;
    // All tunes share one source, so a new tune replaces the one that is playing.
    audioSource->Stop();
    audioSource->SetClip(audioFiles[std::size_t(tune)]);
    audioSource->Play();
}

void MusicActivityManager::ShowStarPS() {
    const engine::Input* input = engine::Input::Current();
    if (!startAnimator || !input) return;
    // The canvas is an overlay: its world is the screen.
    const engine::Vector2 at = input->MousePosition();
    startAnimator->ShowStar({at.x, at.y, 0});
}

void MusicActivityManager::ShowNotePS() {
    for (const auto& vent : ventObjects) {
        if (vent) ShowNotePS(vent.Get());
    }
}

void MusicActivityManager::ShowNotePS(engine::GameObject* at) {
    if (!at) return;
    const engine::Vector3 position = at->GetTransform()->Position();
    EmitNotes({position.x, position.y, 0});
}

void MusicActivityManager::EmitNotes(engine::Vector3 at) {
    if (!notePS) return;
    if (!colors.empty()) {
        // The colour is written to the template before it is copied, so the copy starts with it
        // and bursts already in flight keep theirs.
        notePS->settings.startColor = colors[std::size_t(engine::Random::Range(0, int(colors.size())))];
    }
    // At kMaxCount - 1 live bursts one more is allowed, at kMaxCount none, so kMaxCount is the
    // highest number alive.
    if (totalPSCount > Data::kMaxCount - 1) return;
    engine::GameObject* copy = engine::Instantiate(notePS->GetGameObject(), notePS->GetTransform()->Parent());
    engine::Transform* t = copy->GetTransform();
    t->SetPosition(at);
    t->SetEulerAngles({0, 0, 0});
    t->SetLocalScale({Data::kNoteScale, Data::kNoteScale, Data::kNoteScale});
    copy->SetActive(true);
    auto* system = copy->GetComponent<engine::ParticleSystem>();
    system->Play();
    ++totalPSCount;
    // The count drops even if the copy has already been destroyed, otherwise its place under the
    // limit would stay taken.
    Invoke("NoteDone", system->Duration(), [this, ref = engine::Ref<engine::GameObject>(copy)] {
        if (ref) engine::Object::Destroy(ref.Get());
        --totalPSCount;
    });
}

void MusicActivityManager::AnimateVentObjects() {
    for (const auto& vent : ventObjects) {
        if (!vent) continue;
        engine::Transform* t = vent->GetTransform();
        // The scale at the time of the call is the base of an endless pulse, so call this while
        // the vents are at rest; a second call in mid-pulse would take an enlarged size as its
        // base.
        const engine::Vector3 start = t->LocalScale();
        engine::TransformTweens::Scale(t, start * Data::kVentPulse, Data::kVentPulseSeconds)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetTarget(t);
    }
}

void MusicActivityManager::OnBackButtonClicked() {
    Trigger("OnClick");
    round_.Leave();
}
