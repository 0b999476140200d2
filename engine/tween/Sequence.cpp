/*
 * Plays tweens and callbacks placed on a shared timeline. The building methods pass a tween
 * through Adopt, which may refuse it, then let PlaceItem put it into items_, sorted by time, and
 * stretch the duration. Render turns a loop position into a playhead time and hands the stretch
 * from the old playhead to the new one to RenderItem, which drives a tween to its local time or
 * fires a callback that was passed. BeginLoop prepares the items for another loop according to the
 * loop type.
 */
#include "Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kSlack = 1e-9;

// A time that is not a number would make the whole sequence's length NaN: it counts as 0 s.
double TimeOrZero(double seconds, const char* what) {
    // Negative times become 0 without a warning; infinities are caught here as well as NaN.
    if (std::isfinite(seconds)) return std::max(seconds, 0.0);
    Log::Warning(std::string("[tween] a sequence ") + what + " of " + std::to_string(seconds) + " s counts as 0 s");
    return 0.0;
}
}  // namespace

Sequence::Sequence() { SetEase(Ease::Linear); }

// Searches nested sequences too, which lets Adopt refuse a sequence that would end up containing
// itself.
bool Sequence::Contains(const Tween* tween) const {
    for (const Item& item : items_) {
        if (!item.tween) continue;
        if (item.tween.get() == tween) return true;
        if (auto* nested = dynamic_cast<const Sequence*>(item.tween.get()); nested && nested->Contains(tween)) {
            return true;
        }
    }
    return false;
}

// Runs before the timeline is touched, so a refused tween leaves positions and duration as they
// were.
bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    const char* problem = nullptr;
    if (!tween)
        problem = "an empty tween";
    else if (tween.get() == this)
        problem = "a sequence into itself";
    else if (tween->Killed())
        problem = "a killed tween";
    else if (tween->parent_)
        problem = "a tween that is already in a sequence";
    else if (tween->HasStarted())
        problem = "a tween that has already started";
    else if (auto* seq = dynamic_cast<const Sequence*>(tween.get()); seq && seq->Contains(this)) {
        problem = "a sequence into one of its own tweens";
    }
    if (problem) {
        Log::Warning(std::string("[tween] a sequence cannot take ") + problem);
        return false;
    }
    if (tween->Loops() == kInfiniteLoops) {
        Log::Warning("[tween] endless loops inside a sequence play once");
        tween->SetLoops(1);
    }
    tween->parent_ = this;
    tween->playing_ = true;
    return true;
}

void Sequence::PlaceItem(double at, std::shared_ptr<Tween> tween, Callback callback) {
    at = TimeOrZero(at, "position");
    const double end = at + (tween ? tween->Span() : 0.0);
    // The duration only grows here: an item inside the present length leaves it alone.
    SetDuration(std::max(DurationOfOneLoop(), end));
    // Inserting behind items of the same time keeps them in the order they were added, which is
    // also their order when played forward.
    auto position =
        std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& item) { return t < item.at; });
    items_.insert(position, Item{at, std::move(tween), std::move(callback)});
}

void Sequence::Shift(double seconds) {
    for (Item& item : items_) item.at += seconds;
    lastPlacedAt_ += seconds;
    SetDuration(DurationOfOneLoop() + seconds);
}

bool Sequence::Append(std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return false;
    // The end includes intervals: after a 1 s tween and a 0.5 s interval, the next one starts at
    // 1.5 s. Join then uses this same start.
    lastPlacedAt_ = DurationOfOneLoop();
    PlaceItem(lastPlacedAt_, std::move(tween), nullptr);
    return true;
}

bool Sequence::Join(std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return false;
    PlaceItem(lastPlacedAt_, std::move(tween), nullptr);
    return true;
}

bool Sequence::Insert(double at, std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return false;
    lastPlacedAt_ = TimeOrZero(at, "position");
    PlaceItem(lastPlacedAt_, std::move(tween), nullptr);
    return true;
}

bool Sequence::Prepend(std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return false;
    // The others must make room first. Prepending 1 s to a 2 s sequence moves its items on by 1 s
    // and makes it 3 s long.
    Shift(tween->Span());
    lastPlacedAt_ = 0.0;
    PlaceItem(0.0, std::move(tween), nullptr);
    return true;
}

void Sequence::AppendInterval(double seconds) { SetDuration(DurationOfOneLoop() + TimeOrZero(seconds, "interval")); }

void Sequence::PrependInterval(double seconds) { Shift(TimeOrZero(seconds, "interval")); }

void Sequence::AppendCallback(Callback callback) { InsertCallback(DurationOfOneLoop(), std::move(callback)); }

// lastPlacedAt_ stays as it is, so a Join after a callback still lines up with the last tween.
void Sequence::InsertCallback(double at, Callback callback) {
    if (!callback) return;
    PlaceItem(at, nullptr, std::move(callback));
}

void Sequence::Render(int loop, double position, bool inLoopDelay, bool /*forward*/, bool fire) {
    if (inLoopDelay) return;
    const double duration = DurationOfOneLoop();
    // In a 3 s sequence, position 1 of an odd yoyo loop puts the playhead at 2 s.
    double head = GetLoopType() == LoopType::Yoyo && loop % 2 == 1 ? duration - position : position;
    if (!GetEase().IsLinear() && duration > kSlack) head = GetEase().Evaluate(head / duration) * duration;
    const double from = playhead_;
    const bool ahead = head >= from;
    playhead_ = head;
    if (ahead) {
        // Goes by index because a callback may add items and so invalidate iterators; a kill from
        // within an item ends the pass.
        for (std::size_t i = 0; i < items_.size() && !Killed(); ++i) RenderItem(items_[i], from, head, true, fire);
    } else {
        for (std::size_t i = items_.size(); i-- > 0 && !Killed();) RenderItem(items_[i], from, head, false, fire);
    }
    includeStart_ = false;
}

void Sequence::RenderItem(Item& item, double from, double to, bool ahead, bool fire) {
    if (!item.tween) {
        // Going forward, the old playhead is left out and the new one counts: a callback at 1 s
        // fires on the step from 0.9 to 1 but not again from 1 to 1.1. includeStart_ lets one at
        // the very start fire. Going back, the same rule holds in reverse.
        const bool passed =
            ahead ? (item.at > from + kSlack || (includeStart_ && item.at + kSlack >= from)) && item.at <= to + kSlack
                  : item.at < from - kSlack && item.at + kSlack >= to;
        if (passed && fire) {
            Callback call = item.callback;  // the callback may add items
            Fire(call);
        }
        return;
    }
    Tween& tween = *item.tween;
    if (tween.Killed()) return;
    if (tween.TargetDestroyed()) {
        tween.KillSilently();
        return;
    }
    const double local = to - item.at;
    if (local < -kSlack) {
        // The playhead is before this tween (on the way back of a yoyo loop): show its start again and
        // let it start anew on the next pass.
        if (tween.HasStarted()) tween.ResetRunState(true);
        return;
    }
    // A tween the playhead has passed is held at its end: with the playhead at 5 s, one placed at
    // 2 s with a span of 1 s gets 1, not 3. On the way back its own callbacks are not asked for.
    tween.GotoFull(std::min(std::max(local, 0.0), tween.Span()), fire && ahead);
}

void Sequence::RewindItems() {
    // Goes from last to first so that, where several tweens share a target, the earliest one
    // resets it last.
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (Item& item = items_[i]; item.tween && !item.tween->Killed()) item.tween->ResetRunState(true);
    }
    playhead_ = 0.0;
    includeStart_ = true;
}

void Sequence::BeginLoop(int /*loop*/) {
    switch (GetLoopType()) {
        case LoopType::Restart:
            RewindItems();
            break;
        case LoopType::Yoyo:
            // The playhead carries on from where it turned, so a callback at that point must not
            // count as a fresh start and fire twice.
            includeStart_ = false;
            break;
        case LoopType::Incremental:
            // Comes before the rewind, so that the tweens go back to their moved start rather than
            // the old one.
            Rebase();
            RewindItems();
            break;
    }
}

void Sequence::Rebase() {
    for (Item& item : items_) {
        // A nested sequence passes this on to its own items in the same way.
        if (item.tween && !item.tween->Killed()) item.tween->Rebase();
    }
}

void Sequence::RewindContent() { RewindItems(); }

}  // namespace engine
