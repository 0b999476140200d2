/*
 * Turns the state of the input devices into UI events during the input phase. The selected object
 * is served first, then each pointer is raycast and taken through press or release, enter and
 * exit, drag and scroll. What a pointer pressed, drags and hovers is kept in pointers_ between
 * frames, and a pointer that is no longer reported is cancelled so that its objects get their
 * closing events. Handlers run in the middle of these steps and may destroy objects or change the
 * selection, which is why Ref and repeated reads appear throughout.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/ICancelHandler.h"
#include "engine/events/IDeselectHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IDropHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IInitializePotentialDragHandler.h"
#include "engine/events/IMoveHandler.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/events/IScrollHandler.h"
#include "engine/events/ISelectHandler.h"
#include "engine/events/ISubmitHandler.h"
#include "engine/events/IUpdateSelectedHandler.h"
#include "engine/events/Raycaster.h"
#include "engine/events/RaycasterRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Finds the nearest shared ancestor, where an object counts as its own: for a button and its label
// it is the button. Null when either is null or the two are in separate trees; HandleEnterExit
// then walks both lines to the top.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->GetTransform(); ta; ta = ta->Parent()) {
        for (Transform* tb = b->GetTransform(); tb; tb = tb->Parent()) {
            if (ta == tb) return ta->GetGameObject();
        }
    }
    return nullptr;
}

Camera* CameraOf(const RaycastResult& hit) {
    return hit.module && hit.gameObject ? hit.module->EventCamera() : nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world_.Service<Input>();  // its hook reads the devices before this one runs
    hook_ = world_.AddPhaseHook(FramePhase::Input, [this] { OnInputPhase(); });
}

// The hook captures this, so it must not outlast the object.
EventSystem::~EventSystem() { world_.RemovePhaseHook(hook_); }

EventSystem* EventSystem::Current() {
    World* world = World::Current();
    return world ? &world->Service<EventSystem>() : nullptr;
}

// Disabling cancels every pointer before dropping its state, so pressed, dragged and hovered
// objects get their closing events. The selection is left as it is.
void EventSystem::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled_) {
        for (auto& [id, state] : pointers_) Cancel(state.data);
        pointers_.clear();
    }
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const auto* registry = world_.FindService<RaycasterRegistry>();
    if (!registry) return;
    std::vector<const Raycaster*> order = registry->All();
    // Lower GetPriority goes first, then higher SortOrderPriority; full ties keep registry order.
    // As pairs, (0, 1), (1, 9), (0, 5) become (0, 5), (0, 1), (1, 9).
    std::stable_sort(order.begin(), order.end(), [](const Raycaster* a, const Raycaster* b) {
        if (a->GetPriority() != b->GetPriority()) return a->GetPriority() < b->GetPriority();
        return a->SortOrderPriority() > b->SortOrderPriority();
    });
    for (const Raycaster* raycaster : order) {
        const std::size_t first = results.size();
        raycaster->Raycast(eventData, results);
        // Raycasters append to a shared list, so the hits from first onwards belong to this one.
        // CameraOf later needs the module set here.
        for (std::size_t i = first; i < results.size(); ++i) {
            results[i].module = raycaster;
            results[i].index = static_cast<int>(i - first);
        }
    }
    std::erase_if(results, [](const RaycastResult& hit) { return !hit.gameObject; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data && data->pointerEnter;
}

// Points into the stored state, so it is good only until that pointer's entry is erased.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A select or deselect handler that selects again would recurse without end.
    if (selecting_) return;
    if (selected_.Get() == object) return;
    selecting_ = true;
    const Ref<GameObject> next(object);  // a deselect handler may destroy it
    BaseEventData data;
    if (GameObject* old = selected_.Get()) {
        data.selectedObject = old;
        ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    }
    // During OnDeselect the old object is still the selected one; during OnSelect the new one
    // already is. If the deselect handler destroyed the new object, the selection ends up empty
    // and no select event is sent. Selections made by either handler are dropped, not queued.
    selected_ = next;
    data.selectedObject = next.Get();
    if (GameObject* fresh = next.Get()) ExecuteEvents::Execute<ISelectHandler>(fresh, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    if (added) it->second.data.pointerId = pointerId;
    return it->second;
}

void EventSystem::OnInputPhase() {
    if (!enabled_) return;
    Input& input = world_.Service<Input>();
    // Goes before the pointers, so keys act on what was selected before this frame's presses
    // change it.
    ProcessSelection(input);
    ProcessPointers(input);
}

void EventSystem::ProcessSelection(Input& input) {
    GameObject* selected = selected_.Get();
    if (!selected) return;
    BaseEventData base;
    base.selectedObject = selected;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, base, &IUpdateSelectedHandler::OnUpdateSelected);

    // Read again after each event, since the handler may have destroyed the object or selected
    // another, which then gets the remaining events.
    selected = selected_.Get();
    const float x = input.GetAxisRaw("Horizontal");
    const float y = input.GetAxisRaw("Vertical");
    const bool moved =
        input.GetKeyDown("left") || input.GetKeyDown("right") || input.GetKeyDown("up") || input.GetKeyDown("down");
    if (selected && moved && (x != 0 || y != 0)) {
        AxisEventData axis;
        axis.selectedObject = selected;
        axis.moveVector = {x, y};
        // The larger axis wins and a tie counts as vertical: (1, 0.5) is Right, (1, 1) is Up and
        // (-1, -1) is Down.
        if (std::abs(x) > std::abs(y)) {
            axis.moveDir = x > 0 ? AxisEventData::MoveDirection::Right : AxisEventData::MoveDirection::Left;
        } else {
            axis.moveDir = y > 0 ? AxisEventData::MoveDirection::Up : AxisEventData::MoveDirection::Down;
        }
        ExecuteEvents::Execute<IMoveHandler>(selected, axis, &IMoveHandler::OnMove);
    }
    selected = selected_.Get();
    if (selected && input.GetButtonDown("Submit")) {
        BaseEventData submit;
        submit.selectedObject = selected;
        ExecuteEvents::Execute<ISubmitHandler>(selected, submit, &ISubmitHandler::OnSubmit);
    }
    selected = selected_.Get();
    if (selected && input.GetButtonDown("Cancel")) {
        BaseEventData cancel;
        cancel.selectedObject = selected;
        ExecuteEvents::Execute<ICancelHandler>(selected, cancel, &ICancelHandler::OnCancel);
    }
}

void EventSystem::ProcessPointers(Input& input) {
    // Each pointer starts unseen, those reported below are marked, and the last loop cancels the
    // rest. Blocked input marks none, so every pointer is cancelled.
    for (auto& [id, state] : pointers_) state.seen = false;

    const bool blocked = input.PointerBlocked();
    bool mouseTouch = false;
    if (!blocked) {
        // Copied: handlers may inject input, which must not move the list under us.
        const std::vector<Touch> touches = input.Touches();
        for (const Touch& touch : touches) {
            // A touch made by the mouse shares its id with the hovering mouse, so hover state
            // carries over into the press and back.
            const int id = touch.fromMouse ? kMousePointerId : touch.fingerId;
            mouseTouch = mouseTouch || touch.fromMouse;
            PointerState& state = StateFor(id);
            state.seen = true;
            ProcessPointer(state, touch.position, touch.phase == TouchPhase::Began, touch.phase == TouchPhase::Ended,
                           touch.fromMouse ? input.MouseScrollDelta() : Vector2{});
        }
        if (!mouseTouch && input.MousePresent()) {
            // The mouse hovering with no button held, or the wheel.
            bool fingersOnly = false;
            // This branch runs only when no touch came from the mouse, so one touch of any sort
            // rules out the hover. The mouse pointer then stays unseen and is cancelled below.
            for (const Touch& touch : touches) fingersOnly = fingersOnly || !touch.fromMouse;
            if (!fingersOnly) {
                PointerState& state = StateFor(kMousePointerId);
                state.seen = true;
                ProcessPointer(state, input.MousePosition(), false, false, input.MouseScrollDelta());
            }
        }
    }

    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!it->second.seen) {
            Cancel(it->second.data);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ProcessPointer(PointerState& state, Vector2 position, bool pressed, bool released, Vector2 scroll) {
    PointerEventData& data = state.data;
    data.Reset();
    // Worked out before the position is overwritten. Moving from (10, 10) to (13, 14) gives (3,
    // 4), while a first sighting or a new press gives zero, as the old position is not part of
    // this movement.
    data.delta = !state.placed || pressed ? Vector2{} : position - data.position;
    state.placed = true;
    data.position = position;
    data.scrollDelta = scroll;
    data.button = PointerEventData::InputButton::Left;

    RaycastAll(data, raycastBuffer_);
    data.pointerCurrentRaycast = raycastBuffer_.empty() ? RaycastResult{} : raycastBuffer_.front();
    // Handlers may destroy what the pointer is over at once: read it anew after each step.
    const Ref<GameObject> current = data.pointerCurrentRaycast.gameObject;

    if (pressed) {
        // A finger lands where it was never hovering: enter first, as the mouse would have.
        if (data.pointerEnter.Get() != current.Get()) HandleEnterExit(data, current.Get());
        ProcessPress(data, current.Get());
    }
    if (released) {
        // Sent before enter and exit are settled, so up, click and drop handlers run before the
        // exit that a lifted finger causes.
        ProcessRelease(data, current.Get());
        // A lifted finger leaves what it was over; the mouse stays and hovers on.
        HandleEnterExit(data, data.pointerId == kMousePointerId ? current.Get() : nullptr);
    } else {
        HandleEnterExit(data, current.Get());
        ProcessDrag(data);
    }

    if (data.scrollDelta.x != 0 || data.scrollDelta.y != 0) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current.Get(), data, &IScrollHandler::OnScroll);
    }
}

// Keeps the selection only when the select handler found for the pressed object is the selected
// one; a press on empty space clears it. ProcessPress calls this before the down event, so a
// selection made by that event's handler stands.
void EventSystem::DeselectIfSelectionChanged(GameObject* current, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectHandler != selected_.Get()) {
        data.selectedObject = nullptr;
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* currentObject) {
    const Ref<GameObject> current(currentObject);
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set again for each press. A handler of the potential-drag event below can clear it, and the
    // first movement then starts the drag.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = CameraOf(data.pointerCurrentRaycast);
    DeselectIfSelectionChanged(current.Get(), data);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current.Get(), data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not downs must still be recorded as pressed, or
    // ProcessRelease would have nothing to match against its click handler.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.Get());

    const double now = world_.GetClock().UnscaledTime();
    // The gap is measured from press to press on the same object. With a limit of 0.3 s, presses
    // at 1.0, 1.2 and 1.6 count 1, 2 and 1, as the last gap is 0.4.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < doubleClickTime_) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current.Get());
    if (GameObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* currentObject) {
    const Ref<GameObject> current(currentObject);
    GameObject* pressed = data.pointerPress.Get();
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);

    // Handlers are compared, not the objects hit, so pressing a button's label and releasing on
    // its icon still clicks the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.Get());
    pressed = data.pointerPress.Get();
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    // Drop goes first, so the dragged object's end-drag can see where it landed.
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current.Get(), data, &IDropHandler::OnDrop);
    }
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    }
    // Cleared only after all events, so drop and end-drag handlers still see dragging and
    // pointerDrag.
    data.eligibleForClick = false;
    // Kept for the click count of the next press. A press that found no object, or whose object is
    // gone, leaves the earlier value.
    data.lastPress = data.pointerPress.Get() ? data.pointerPress : data.lastPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(dragThreshold_);
        // Measured from the press position, so slow movement adds up over frames. With a threshold
        // of 10, (6, 7) gives 85 against 100 and waits, while (6, 8) gives 100 and starts the
        // drag.
        if (data.useDragThreshold && moved.SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    drag = data.pointerDrag.Get();
    if (!drag) return;
    // Dragging away from a press that was not the dragged object ends that press without a click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
        // A button inside a draggable list loses its click this way once the list is dragged. An
        // object that is both pressed and dragged keeps its press and can still be clicked on
        // release.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* still = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, data, &IDragHandler::OnDrag);
}

// Sends exits up the old line and enters up the new one, both stopping below the common root. From
// C in A/B/C to D in A/D, C and B are left and D is entered, while A gets neither. The hovered
// list records which objects are still owed an exit.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // Everything hovered is left, innermost first; then what moved out of that line since.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* t = oldEnter ? oldEnter->GetTransform() : nullptr; t; t = t->Parent()) {
            GameObject* object = t->GetGameObject();
            auto it = std::find_if(data.hovered.begin(), data.hovered.end(),
                                   [object](const Ref<GameObject>& r) { return r.Get() == object; });
            if (it != data.hovered.end()) {
                leaving.push_back(*it);
                data.hovered.erase(it);
            }
        }
        // With the old target destroyed, the walk above finds nothing, so its surviving parents
        // get their exit here; those above newEnter are entered again below.
        for (const auto& ref : data.hovered) leaving.push_back(ref);
        data.hovered.clear();
        for (const auto& ref : leaving) {
            if (GameObject* object = ref.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        }
        if (!newEnter) {
            data.pointerEnter = nullptr;
            data.enterEventCamera = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter) return;

    // Both lines are taken before any handler runs: a handler may destroy an object of them at once.
    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
    const Ref<GameObject> target(newEnter);
    std::vector<Ref<GameObject>> entering;
    for (Transform* t = newEnter->GetTransform(); t && t->GetGameObject() != commonRoot; t = t->Parent()) {
        entering.emplace_back(t->GetGameObject());
    }
    if (oldEnter) {
        std::vector<Ref<GameObject>> exiting;
        for (Transform* t = oldEnter->GetTransform(); t && t->GetGameObject() != commonRoot; t = t->Parent()) {
            exiting.emplace_back(t->GetGameObject());
        }
        for (const auto& ref : exiting) {
            // The key is taken before the handler runs, so the entry can be matched afterwards
            // even if the object is destroyed. Entries whose object is gone are swept out along
            // with it.
            const ObjectRegistry::Key key = ref.Key();
            if (GameObject* object = ref.Get()) {
                ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
            }
            std::erase_if(data.hovered, [key](const Ref<GameObject>& r) { return !r || r.Key() == key; });
        }
    }
    // Changed between the two loops: exit handlers see the old target, enter handlers the new one.
    data.pointerEnter = target;
    data.enterEventCamera = CameraOf(data.pointerCurrentRaycast);
    for (const auto& ref : entering) {
        GameObject* object = ref.Get();
        if (!object) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
        // An object that its own enter handler destroyed is not listed, as no exit could reach it.
        if (ref) data.hovered.push_back(ref);
    }
}

// Closes a pointer that did not end with a release: up and end-drag are sent without a click or
// drop, then everything hovered is left. Callers discard the state afterwards.
void EventSystem::Cancel(PointerEventData& data) {
    if (GameObject* pressed = data.pointerPress.Get()) {
        data.eligibleForClick = false;
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    }
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    HandleEnterExit(data, nullptr);
}

}  // namespace engine
