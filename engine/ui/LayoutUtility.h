#pragma once

namespace engine {

class RectTransform;

// Reads an object's layout sizes from its layout elements: the highest priority with an opinion wins,
// ties go to the largest value; no opinion at all is 0. Preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // A LayoutElement with ignoreLayout takes the object out of its parent's layout group.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
