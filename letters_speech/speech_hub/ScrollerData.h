#pragma once

#include <string>
#include <vector>

struct ScrollerValues {
    int index = 0;
    std::string activityName;
    float value = 0;  // the strip content's horizontal anchored position that shows the section
    bool audio = false;
};

// The hub's section buttons, in button order, and the strip positions the highlight follows.
class ScrollerData {
public:
    std::vector<ScrollerValues> scrollerValues;
    // Content positions: above the first the learning section is in view, down to the second the quiz.
    float learnThreshold = -1450;
    float quizThreshold = -4370;

    const std::vector<ScrollerValues>& GetScrollerValues() const { return scrollerValues; }
};
