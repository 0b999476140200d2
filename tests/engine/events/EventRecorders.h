/*
 * Supplies components that write down the UI events they receive, so a test can compare the whole
 * sequence with a list of strings. Recorders on several objects share the caller's log, which
 * therefore shows the order of delivery across objects. Those for pointer events also keep a copy
 * of the latest event data for checks after the gesture is over.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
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

namespace testsupport {

// Writes "<label>.<event>" to a shared log; each recorder handles only the events its name says, so the
// tests control where bubbling stops.
class Recorder : public engine::Component {
public:
    // The log is held by reference, so the vector must outlive every call to the recorder. Labels
    // need not be unique: recorders of different kinds on one object may share a label and then
    // read as one source.
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    // A copy by value that the next kept event overwrites, so it shows the state at the latest
    // call. Until the first event it holds default data.
    engine::PointerEventData last;

protected:
    void Note(const char* event) { log_.push_back(label_ + "." + event); }
    // For pointer events. Handlers that get other event data call Note() alone, because `last`
    // can't hold it.
    void Keep(engine::PointerEventData& data, const char* event) {
        last = data;
        Note(event);
    }

private:
    std::vector<std::string>& log_;
    std::string label_;
};

class PressRecorder : public Recorder,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    using Recorder::Recorder;
    void OnPointerDown(engine::PointerEventData& d) override { Keep(d, "down"); }
    void OnPointerUp(engine::PointerEventData& d) override { Keep(d, "up"); }
    void OnPointerClick(engine::PointerEventData& d) override { Keep(d, "click"); }
};

// Takes clicks without taking the press, so a press on its object adds no line from this recorder.
class ClickRecorder : public Recorder, public engine::IPointerClickHandler {
public:
    using Recorder::Recorder;
    void OnPointerClick(engine::PointerEventData& d) override { Keep(d, "click"); }
};

class HoverRecorder : public Recorder, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    using Recorder::Recorder;
    void OnPointerEnter(engine::PointerEventData& d) override { Keep(d, "enter"); }
    void OnPointerExit(engine::PointerEventData& d) override { Keep(d, "exit"); }
};

// Covers a whole drag from press to release. A press that never passes the drag threshold leaves
// just "init-drag" of the four, which lets a test tell a drag that was possible from one that
// began.
class DragRecorder : public Recorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using Recorder::Recorder;
    void OnInitializePotentialDrag(engine::PointerEventData& d) override { Keep(d, "init-drag"); }
    void OnBeginDrag(engine::PointerEventData& d) override { Keep(d, "begin-drag"); }
    void OnDrag(engine::PointerEventData& d) override { Keep(d, "drag"); }
    void OnEndDrag(engine::PointerEventData& d) override { Keep(d, "end-drag"); }
};

// Separate from DragRecorder, so a slot can accept a drop without being draggable itself.
class DropRecorder : public Recorder, public engine::IDropHandler {
public:
    using Recorder::Recorder;
    void OnDrop(engine::PointerEventData& d) override { Keep(d, "drop"); }
};

class ScrollRecorder : public Recorder, public engine::IScrollHandler {
public:
    using Recorder::Recorder;
    void OnScroll(engine::PointerEventData& d) override { Keep(d, "scroll"); }
};

// Follows the selected object instead of the pointer. These events carry no pointer data, so
// `last` stays at its default here and the one detail kept is the move direction.
class SelectRecorder : public Recorder,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler,
                       public engine::IUpdateSelectedHandler,
                       public engine::IMoveHandler,
                       public engine::ISubmitHandler,
                       public engine::ICancelHandler {
public:
    using Recorder::Recorder;
    // Off by default, so frames that pass while the object is selected don't fill the log. A test
    // turns it on for just the steps whose updates it wants to see.
    bool noteUpdates = false;
    // Stays None until the first move event, so a test can tell that no move came.
    engine::AxisEventData::MoveDirection lastMove = engine::AxisEventData::MoveDirection::None;
    void OnSelect(engine::BaseEventData&) override { Note("select"); }
    void OnDeselect(engine::BaseEventData&) override { Note("deselect"); }
    void OnUpdateSelected(engine::BaseEventData&) override {
        if (noteUpdates) Note("update-selected");
    }
    void OnMove(engine::AxisEventData& d) override {
        lastMove = d.moveDir;
        Note("move");
    }
    void OnSubmit(engine::BaseEventData&) override { Note("submit"); }
    void OnCancel(engine::BaseEventData&) override { Note("cancel"); }
};

}  // namespace testsupport
