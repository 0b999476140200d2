#pragma once

// The event system: turns the pointers and keys of Input into UI-style events on objects.
//
// Each frame (in FramePhase::Input, after Input has read the devices) it raycasts every registered
// raycaster for each pointer (UI first, then 2D colliders; raycasters of one priority by
// SortOrderPriority; each one's hits topmost first) and sends:
// - enter / exit along the hierarchy: every object from the new target up to the common ancestor with the
//   old one gets enter, every object left behind gets exit (also while a finger is held down);
// - down to the nearest handler up from the object under the pointer, which becomes the press target
//   (or the nearest click handler when nothing handles down); initialize-potential-drag to the nearest drag
//   handler; up to the press target; click only when the release finds the same click handler, with a
//   click count that grows for presses on one object within DoubleClickTime();
// - begin-drag once the pointer has moved DragThreshold() pixels from the press, then drag on each move,
//   drop to the object under the pointer at release, then end-drag; a drag ends the press (up, no click);
// - scroll to the object under the mouse.
// The selected object gets select / deselect, update-selected each frame, move (arrow keys), submit
// (Enter) and cancel (Escape). A press elsewhere clears the selection.
// A pointer that vanishes (its touch gone, or Input's pointer blockers on) is cancelled: up without
// click, end-drag without drop, exit.
// Does not: navigate between selectables (move is only sent), or treat right and middle mouse buttons.

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldHookId.h"
#include "engine/events/AxisEventData.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

class Input;

class EventSystem {
public:
    static constexpr int kMousePointerId = -1;
    static constexpr int kDefaultDragThreshold = 10;
    static constexpr double kDefaultDoubleClickTime = 0.3;

    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's event system (made on first use); nullptr without a world.
    static EventSystem* Current();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    int DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    double DoubleClickTime() const { return doubleClickTime_; }
    void SetDoubleClickTime(double seconds) { doubleClickTime_ = seconds; }

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // Every raycaster's hits for the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (the mouse by default, else a finger id) is over any object a raycaster reports.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The live pointer's data (nullptr when there is none), for code that reads positions between events.
    const PointerEventData* PointerData(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        bool seen = false;
        bool placed = false;  // has a position to measure the next delta from
    };

    void OnInputPhase();
    void ProcessPointers(Input& input);
    void ProcessPointer(PointerState& state, Vector2 position, bool pressed, bool released, Vector2 scroll);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessRelease(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void Cancel(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& data);
    void ProcessSelection(Input& input);
    PointerState& StateFor(int pointerId);

    World& world_;
    WorldHookId hook_;
    bool enabled_ = true;
    int dragThreshold_ = kDefaultDragThreshold;
    double doubleClickTime_ = kDefaultDoubleClickTime;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::map<int, PointerState> pointers_;
    mutable std::vector<RaycastResult> raycastBuffer_;
};

}  // namespace engine
