#pragma once

namespace brm::ads {

// Counts 0, 1, ..., IterationCount - 1 and wraps back to 0.
class IterationCounter {
public:
    explicit IterationCounter(int iterationCount) : IterationCount(iterationCount) {}

    const int IterationCount;
    int currentCount = 0;

    // One step on; true exactly when the count wrapped to 0.
    bool MoveNext();
    void Reset() { currentCount = 0; }
    int Current() const { return currentCount; }
};

}  // namespace brm::ads
