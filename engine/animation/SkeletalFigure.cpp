/*
 * Poses a hierarchy of parts from three layers: a recorded setup pose, the current skin, and the
 * current entry of each track. Setting a skin or an animation and clearing tracks repose the
 * figure at once, while a frame advances the tracks first and poses once at the end. The setup
 * pose is recorded at the first pose that finds parts, so they should stand in their rest
 * placement by then. Completion events fire while tracks advance, and a listener may change the
 * tracks or destroy the figure, so that code looks its track up again and checks a Ref to itself
 * after each callback.
 */
#include "SkeletalFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Completions one frame can report for a very short looping animation.
constexpr int kMaxPassesPerFrame = 64;
// Queued entries with no length that one frame may run through.
constexpr int kMaxSwitchesPerFrame = 16;

// Collects all descendants depth first, each parent before its children; the root itself is left
// out.
void CollectParts(Transform& node, std::vector<Transform*>& out) {
    for (Transform* child : node.Children()) {
        out.push_back(child);
        CollectParts(*child, out);
    }
}

}  // namespace

SkeletalFigure::SkeletalFigure(const SkeletalFigure& other)
    : Component(other),
      initialSkin(other.initialSkin),
      initialAnimation(other.initialAnimation),
      initialLoop(other.initialLoop),
      timeScale(other.timeScale),
      onComplete(other.onComplete),
      skins_(other.skins_),
      animations_(other.animations_),
      skin_(other.skin_),
      setup_(other.setup_),  // the copier points these at the copy's parts
      setupRecorded_(other.setupRecorded_),
      reported_(other.reported_) {
    // Entries are the original's own: the copy gets copies of them.
    for (const auto& [track, state] : other.tracks_) {
        // The copied entries keep their time, remaining delay and completed passes, so the copy
        // goes on from the same point. The clips themselves stay shared.
        TrackState copy;
        if (state.current) copy.current = std::make_shared<FigureTrackEntry>(*state.current);
        for (const auto& queued : state.queue) copy.queue.push_back(std::make_shared<FigureTrackEntry>(*queued));
        tracks_.emplace(track, std::move(copy));
    }
}

// Only `what` decides whether a warning is a repeat, so callers prefix it with a kind such as
// "skin:" to keep equal names of different kinds apart.
void SkeletalFigure::WarnOnce(const std::string& what, const std::string& message) {
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    Log::Warning("SkeletalFigure on '" + Name() + "': " + message);
}

// A skin of the same name is replaced in place. The skin being shown is a separate copy in skin_,
// so it does not change until SetSkin is called again.
void SkeletalFigure::AddSkin(FigureSkin skin) {
    for (auto& existing : skins_) {
        if (existing.Name() == skin.Name()) {
            existing = std::move(skin);
            return;
        }
    }
    skins_.push_back(std::move(skin));
}

// The pointer leads into skins_, so it must not be kept across AddSkin, which may move the
// elements.
const FigureSkin* SkeletalFigure::FindSkin(std::string_view name) const {
    for (const auto& skin : skins_) {
        if (skin.Name() == name) return &skin;
    }
    return nullptr;
}

// Replaces a clip of the same name for later lookups; entries already playing or queued hold their
// own pointer and finish with the old clip.
void SkeletalFigure::AddAnimationClip(AnimationClipPtr clip) {
    if (!clip) return;
    for (auto& existing : animations_) {
        if (existing->Name() == clip->Name()) {
            existing = std::move(clip);
            return;
        }
    }
    animations_.push_back(std::move(clip));
}

AnimationClipPtr SkeletalFigure::FindAnimation(std::string_view name) const {
    for (const auto& clip : animations_) {
        if (clip->Name() == name) return clip;
    }
    return nullptr;
}

double SkeletalFigure::AnimationDuration(std::string_view name) const {
    const AnimationClipPtr clip = FindAnimation(name);
    return clip ? clip->Length() : 0.0;
}

bool SkeletalFigure::SetSkin(std::string_view name) {
    const FigureSkin* skin = FindSkin(name);
    if (!skin) {
        WarnOnce("skin:" + std::string(name), "no skin '" + std::string(name) + "'");
        return false;
    }
    SetSkin(*skin);
    return true;
}

// Shows whatever could be found but returns true only if every name was known: mixing "base" with
// an unknown "hat" shows "base" and returns false. When no name is found the current skin stays.
bool SkeletalFigure::SetMixedSkin(const std::vector<std::string>& names, std::string mixedName) {
    std::vector<const FigureSkin*> parts;
    for (const auto& name : names) {
        const FigureSkin* skin = FindSkin(name);
        if (skin) {
            parts.push_back(skin);
        } else {
            WarnOnce("skin:" + name, "no skin '" + name + "' to mix");
        }
    }
    if (parts.empty()) return false;
    SetSkin(FigureSkin::Combine(std::move(mixedName), parts));
    return parts.size() == names.size();
}

void SkeletalFigure::SetSkin(FigureSkin skin) {
    skin_ = std::move(skin);
    Pose();
}

std::shared_ptr<FigureTrackEntry> SkeletalFigure::MakeEntry(int track, std::string_view name, bool loop, double delay) {
    AnimationClipPtr clip = FindAnimation(name);
    if (!clip) {
        WarnOnce("animation:" + std::string(name), "no animation '" + std::string(name) + "'");
        return nullptr;
    }
    return std::make_shared<FigureTrackEntry>(track, std::move(clip), loop, std::max(0.0, delay));
}

std::shared_ptr<FigureTrackEntry> SkeletalFigure::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop, 0.0);
    // An unknown name returns before the track is touched, so what was playing goes on.
    if (!entry) return nullptr;
    TrackState& state = tracks_[track];
    state.current = entry;
    // Replacing an animation also drops everything queued behind it, and the replaced entry
    // reports no completion.
    state.queue.clear();
    Pose();
    return entry;
}

std::shared_ptr<FigureTrackEntry> SkeletalFigure::AddAnimation(int track, std::string_view name, bool loop,
                                                               double delay) {
    auto entry = MakeEntry(track, name, loop, delay);
    if (!entry) return nullptr;
    TrackState& state = tracks_[track];
    // On an idle track the entry becomes current straight away, even with a delay; Pose skips it
    // until AdvanceTrack has counted that delay down.
    if (!state.current && state.queue.empty()) {
        state.current = entry;  // nothing to wait for but the delay
        Pose();
    } else {
        state.queue.push_back(entry);
    }
    return entry;
}

void SkeletalFigure::SetEmptyAnimation(int track, double /*mixDuration*/) { ClearTrack(track); }

void SkeletalFigure::ClearTrack(int track) {
    // Erasing the track removes its queue along with its current entry.
    tracks_.erase(track);
    Pose();
}

void SkeletalFigure::ClearTracks() {
    tracks_.clear();
    Pose();
}

std::shared_ptr<FigureTrackEntry> SkeletalFigure::Current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

std::string SkeletalFigure::CurrentAnimationName(int track) const {
    auto entry = Current(track);
    return entry ? entry->Name() : std::string();
}

GameObject* SkeletalFigure::FindPart(std::string_view path) const {
    Transform* part = GetTransform()->Find(path);
    return part ? part->GetGameObject() : nullptr;
}

void SkeletalFigure::Reload() {
    setup_.clear();
    // With the flag cleared, the Pose below records the parts again before showing anything.
    setupRecorded_ = false;
    Pose();
}

void SkeletalFigure::RecordSetupPose() {
    std::vector<Transform*> parts;
    CollectParts(*GetTransform(), parts);
    setup_.clear();
    for (Transform* t : parts) {
        PartPose pose;
        pose.part = t->GetGameObject();
        pose.position = t->LocalPosition();
        pose.euler = t->LocalEulerAngles();
        pose.scale = t->LocalScale();
        pose.active = t->GetGameObject()->ActiveSelf();
        if (auto* renderer = t->GetComponent<SpriteRenderer>()) {
            pose.sprite = renderer->GetSprite();
            pose.color = renderer->GetColor();
        }
        setup_.push_back(std::move(pose));
    }
    // A figure whose parts are not built yet records them at its next pose.
    setupRecorded_ = !setup_.empty();
}

void SkeletalFigure::ShowSetupPose() {
    for (const auto& pose : setup_) {
        GameObject* part = pose.part.Get();
        // The part's object was destroyed after the recording.
        if (!part) continue;
        Transform* t = part->GetTransform();
        t->SetLocalPosition(pose.position);
        t->SetLocalEulerAngles(pose.euler);
        t->SetLocalScale(pose.scale);
        if (part->ActiveSelf() != pose.active) part->SetActive(pose.active);
        if (auto* renderer = part->GetComponent<SpriteRenderer>()) {
            // The skin is asked by the part's own name, not its path. Testing Has first lets a
            // skin that stores a null sprite blank the part instead of falling back to the
            // recorded sprite.
            SpritePtr sprite = skin_.Has(part->Name()) ? skin_.Find(part->Name()) : pose.sprite;
            if (renderer->GetSprite() != sprite) renderer->SetSprite(std::move(sprite));
            renderer->SetColor(pose.color);
        }
    }
}

void SkeletalFigure::SetToSetupPose() {
    // Skins and animations can be set before the figure sits on an object; they are only stored
    // then, and shown by a later pose.
    if (!GetGameObject()) return;
    if (!setupRecorded_) RecordSetupPose();
    ShowSetupPose();
}

SpritePtr SkeletalFigure::ResolveAttachment(std::string_view part, std::string_view attachment) {
    if (attachment.empty()) return nullptr;
    // Unlike a part's default sprite, a null sprite stored for an attachment does not count as
    // found, and the search goes on to the art kit.
    if (SpritePtr sprite = skin_.Find(part, attachment)) return sprite;
    if (SpritePtr sprite = GetWorld().Service<ArtKit>().Find(attachment)) return sprite;
    WarnOnce("attachment:" + std::string(part) + "/" + std::string(attachment),
             "no sprite for attachment '" + std::string(attachment) + "' of part '" + std::string(part) + "'");
    return nullptr;
}

void SkeletalFigure::Pose() {
    if (!GetGameObject()) return;
    // Starting from the setup pose each time keeps values keyed by an earlier animation from
    // lingering on parts the current ones do not key.
    SetToSetupPose();
    const AnimationTrack::AttachmentResolver resolver = [this](std::string_view part, std::string_view attachment) {
        return ResolveAttachment(part, attachment);
    };
    // The map iterates in rising track number, which is what lets higher tracks overwrite lower
    // ones.
    for (const auto& [track, state] : tracks_) {
        const auto& entry = state.current;
        if (!entry || entry->delay_ > 0.0) continue;
        const double duration = entry->Duration();
        double clipTime = 0.0;
        // With a duration of 2 and 5 seconds played, a loop samples at 1 and a held clip stays at
        // 2. A clip without length is sampled at 0, which also avoids dividing by zero.
        if (duration > 0.0)
            clipTime = entry->loop_ ? std::fmod(entry->time_, duration) : std::min(entry->time_, duration);
        entry->clip_->SampleClipTime(*GetTransform(), clipTime, &resolver, [&](const AnimationTrack& t) {
            WarnOnce("track:" + entry->Name() + "/" + t.Path(),
                     "animation '" + entry->Name() + "' moves part '" + t.Path() + "', which is missing");
        });
    }
}

void SkeletalFigure::Complete(FigureTrackEntry& entry) {
    // Counted before the listeners run, so IsComplete is already true inside them.
    ++entry.completed_;
    const std::string name = entry.Name();
    const int track = entry.track_;
    // A listener may destroy the figure's object at once (a box that goes once it has opened).
    const Ref<SkeletalFigure> self(this);
    entry.onComplete.Invoke();
    // Once the figure is gone its own event is gone too, so only the entry's listeners hear of
    // this pass.
    if (self) onComplete.Invoke(track, name);
}

void SkeletalFigure::AdvanceTrack(int track, TrackState& state, double seconds) {
    const Ref<SkeletalFigure> self(this);
    // The local shared pointer keeps the entry alive even if a listener clears or replaces the
    // track.
    if (std::shared_ptr<FigureTrackEntry> entry = state.current) {
        double step = seconds * entry->timeScale;
        if (entry->delay_ > 0.0) {
            entry->delay_ -= step;
            // Time left over after the delay goes into playing: a delay of 0.1 and a step of 0.25
            // leave 0.15 to play.
            step = entry->delay_ > 0.0 ? 0.0 : -entry->delay_;
            entry->delay_ = std::max(0.0, entry->delay_);
        }
        // Matters only for clips without length, which complete once, on the first advance after
        // their delay has run out.
        const bool starting = entry->delay_ <= 0.0 && entry->time_ == 0.0 && entry->completed_ == 0;
        const double before = entry->time_;
        entry->time_ += std::max(0.0, step);
        const double duration = entry->Duration();
        int passes = 0;
        if (duration <= 0.0) {
            passes = starting ? 1 : 0;
        } else if (entry->loop_) {
            // Counts the pass boundaries crossed in this step: with a duration of 0.5, going from
            // 0.4 to 1.6 gives 3 - 0 = 3 passes.
            passes = static_cast<int>(std::floor(entry->time_ / duration) - std::floor(before / duration));
        } else {
            // True only in the step that crosses the end, so a held clip completes once although
            // its time keeps growing.
            passes = before < duration && entry->time_ >= duration ? 1 : 0;
        }
        // Passes above the cap are dropped, not reported later, since the entry's time has already
        // moved on.
        for (int i = 0; i < std::min(passes, kMaxPassesPerFrame); ++i) {
            Complete(*entry);
            if (!self) return;
            // A listener may have replaced or cleared the track.
            auto it = tracks_.find(track);
            if (it == tracks_.end() || it->second.current != entry) return;
        }
    }
    // Normally starts at most one queued entry. Entries without length complete as they start, so
    // the loop goes on to the one behind them, up to the cap.
    for (int switches = 0; switches < kMaxSwitchesPerFrame; ++switches) {
        auto it = tracks_.find(track);
        if (it == tracks_.end() || it->second.queue.empty()) return;
        TrackState& now = it->second;
        const auto& current = now.current;
        const auto& next = now.queue.front();
        if (current) {
            // Both values run on the current entry's unwrapped time: behind a 1 second clip, an
            // entry with a delay of 0.5 starts once that time reaches 1.5. A looping clip gives
            // way in the same manner after its first pass.
            const double due = std::max(current->Duration(), 0.0) + next->delay_;
            if (!current->IsComplete() || current->time_ < due) return;
            // The delay has been waited out on the previous entry's time; left in place, it would
            // be counted down a second time.
            next->delay_ = 0.0;
        }
        // Must come before the erase, because `next` refers to an element of the queue.
        now.current = next;
        now.queue.erase(now.queue.begin());
        if (now.current->delay_ > 0.0 || now.current->Duration() > 0.0) return;
        const std::shared_ptr<FigureTrackEntry> started = now.current;  // a listener may clear the track
        Complete(*started);
        if (!self) return;
    }
}

void SkeletalFigure::Advance(double seconds) {
    // Listeners may add or remove tracks during the loop, which would upset iteration over the map
    // itself. A track added meanwhile is first advanced in the next call.
    std::vector<int> ids;
    for (const auto& [track, state] : tracks_) ids.push_back(track);
    const Ref<SkeletalFigure> self(this);
    for (int track : ids) {
        auto it = tracks_.find(track);
        if (it != tracks_.end()) AdvanceTrack(track, it->second, seconds * timeScale);
        // Checked before the next member access, since a listener may have destroyed the figure.
        if (!self) return;
    }
    Pose();
}

void SkeletalFigure::Awake() {
    // Both names are looked up in content added earlier, so skins and clips must be there before
    // Awake runs; otherwise a warning is logged and nothing starts.
    if (!initialSkin.empty()) SetSkin(initialSkin);
    if (!initialAnimation.empty()) SetAnimation(0, initialAnimation, initialLoop);
}

void SkeletalFigure::Update() { Advance(GetWorld().GetClock().DeltaTime()); }

}  // namespace engine
