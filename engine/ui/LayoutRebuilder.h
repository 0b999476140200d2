#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds. Changes mark the layout dirty; the UI system rebuilds every canvas once before the
// frame is drawn. ForceRebuildLayoutImmediate rebuilds one subtree at once, for code that reads the
// result in the same frame.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The rebuild itself: inputs children first, then controllers parents first; horizontal, then vertical.
    static void Rebuild(RectTransform& root);
    static bool Rebuilding() { return rebuilding_ > 0; }

private:
    static inline int rebuilding_ = 0;
};

}  // namespace engine
