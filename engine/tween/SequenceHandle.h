/*
 * Passes timeline-building calls from a handle on to the sequence it refers to. The building
 * methods wrap their work in a lambda and give it to Build, which runs it if there is a sequence
 * and returns the handle for chaining. Sequence's bool answers are not handed on, so a chain goes
 * on the same way whether or not a tween was taken.
 */
#pragma once

#include <memory>

#include "Sequence.h"
#include "TweenHandle.h"

namespace engine {

// A handle to a sequence: the tween settings of TweenHandle plus building the timeline. Tweens handed
// to it leave the manager's own list and play only as part of the sequence.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenHandle(sequence) {}

    // The cast holds because the constructors here accept a Sequence or nothing; an empty handle
    // stays null.
    Sequence* GetSequence() const { return static_cast<Sequence*>(Get()); }

    SequenceHandle& Append(const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Append(tween.Shared()); });
    }
    SequenceHandle& Join(const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Join(tween.Shared()); });
    }
    SequenceHandle& Insert(double at, const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Insert(at, tween.Shared()); });
    }
    SequenceHandle& Prepend(const TweenHandle& tween) {
        return Build([&](Sequence& s) { s.Prepend(tween.Shared()); });
    }
    SequenceHandle& AppendInterval(double seconds) {
        return Build([&](Sequence& s) { s.AppendInterval(seconds); });
    }
    SequenceHandle& PrependInterval(double seconds) {
        return Build([&](Sequence& s) { s.PrependInterval(seconds); });
    }
    SequenceHandle& AppendCallback(Callback c) {
        return Build([&](Sequence& s) { s.AppendCallback(std::move(c)); });
    }
    SequenceHandle& InsertCallback(double at, Callback c) {
        return Build([&](Sequence& s) { s.InsertCallback(at, std::move(c)); });
    }
    SequenceHandle& PrependCallback(Callback c) {
        return Build([&](Sequence& s) { s.PrependCallback(std::move(c)); });
    }

private:
    // The lambdas capture by reference, which works because f runs before Build returns.
    template <class F>
    SequenceHandle& Build(F&& f) {
        if (Sequence* s = GetSequence()) f(*s);
        return *this;
    }
};

}  // namespace engine
