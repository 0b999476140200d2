/*
 * Passes progress on to listeners until it reaches 0.95, then stays silent until
 * ResetProgress(false); completed_ is set before OnCompleted, so listeners already see it.
 */
#include "learning_games/scratch/EraseProgress.h"

void EraseProgress::Report(float progress) {
    if (completed_) return;
    progress_ = progress;
    OnProgress.Invoke(progress);
    if (progress >= kCompletionThreshold) {
        completed_ = true;
        OnCompleted.Invoke(progress);
    }
}

void EraseProgress::ResetProgress(bool completed) {
    completed_ = completed;
    progress_ = completed ? 1.0f : 0.0f;
}
