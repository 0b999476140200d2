#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The scratch card's progress reporter: a report every frame the card is scratched, and one completion
// when the erased part reaches the card's own threshold.
class EraseProgress : public engine::Component {
public:
    static constexpr float kCompletionThreshold = 0.95f;

    engine::Event<float> OnProgress;
    engine::Event<float> OnCompleted;

    // Raises OnProgress, and OnCompleted the first time progress reaches the threshold; nothing once complete.
    void Report(float progress);
    // Completed: progress 1 and no further reports; otherwise progress 0.
    void ResetProgress(bool completed);
    float Progress() const { return progress_; }
    bool IsCompleted() const { return completed_; }

private:
    float progress_ = 0.0f;
    bool completed_ = false;
};
