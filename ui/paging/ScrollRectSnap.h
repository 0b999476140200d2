#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

// Snaps the scroll view on its object to evenly spaced pages: a released drag eases to the nearest page
// (a flick from the start page goes one page on), and next/previous buttons of the scene step a page,
// optionally wrapping around. It takes the view's drag and end-drag events itself; DragEnd, SnapToNext,
// SnapToPrevious and SnapTo are what the scene binds.
class ScrollRectSnap : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    // Set in the scene.
    std::vector<float> points;            // snap positions, normalised 0 to 1
    int screens = 1;                      // pages; two or more for a working snap
    float snapSpeed = 10.0f;              // per second
    float inertiaCutoffMagnitude = 0.0f;  // pixels per second
    float stepSize = 0.0f;
    engine::Ref<engine::ScrollRect> scroll;
    bool LerpH = false;
    float targetH = 0.0f;
    bool snapInH = true;
    bool LerpV = false;
    float targetV = 0.0f;
    bool snapInV = true;
    bool dragInit = true;  // the next drag frame is the first of a drag
    int dragStartNearest = 0;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> prevBtn;
    bool wrapAround = false;
    float stepSizeTolerance = 0.99f;

    // The index of the entry nearest to f (the first of equals; 0 for none).
    static int FindNearest(float f, const std::vector<float>& array);
    // The engine's approximate float comparison of the snap: a relative 1e-6, or 8 of the smallest float.
    static bool Approximately(float a, float b);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void DragEnd();
    void SnapToNext();
    void SnapToPrevious();
    void SnapTo(int index);
    void AlignObjects(int index, int length);

protected:
    void Start() override;
    void Update() override;

private:
    static void SetBtn(engine::Button* button, bool interactable);
    // One easing step along an axis; false once the axis has arrived (or can get no closer).
    bool EaseAxis(bool horizontal, float target);
};
