/*
 * Declares a dot that combines its look, its label and its place in a puzzle. State picks the
 * look, while isLinkable and isLinked decide whether a drag or tap may link it. The puzzle is
 * expected to call SetData once to set the dot up and SetState as the line advances.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class JoinDotData;
class PuzzleObject;

// One dot of a join-the-dots outline: pressed to start a line, entered while dragging or tapped to link it.
class Dot : public engine::Component,
            public engine::IPointerDownHandler,
            public engine::IPointerEnterHandler,
            public engine::IPointerClickHandler {
public:
    enum class State { Idle = 0, Current = 1, Next = 2, Joined = 3 };

    // Supplies the looks by state; when null, a state change just resets the scale to 1.
    std::shared_ptr<JoinDotData> joinDotData;
    engine::Vector2 OrigPosition{};
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> Key;
    // Link sets this and clears isLinkable together, so a linked dot is refused until SetState
    // reopens it.
    bool isLinked = false;
    bool isLinkable = false;
    bool isFirst = false;

    State CurrentState() const { return _currentState; }
    // Stops the running look and applies the state's.
    void SetCurrentState(State state);
    const std::string& ObjectKey() const { return _objectKey; }
    void SetObjectKey(std::string key);
    int DotIndex() const { return _dotIndex; }

    void SetData(State state, PuzzleObject* puzzle, std::string label, int index, engine::Vector2 position);
    void SetState(State state, bool linkable, bool linked);
    void Link();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SpeakLabel();

    State _currentState = State::Idle;
    std::string _objectKey;
    int _dotIndex = 0;
    // May be empty: Link then still marks the dot but reports to no puzzle.
    engine::Ref<PuzzleObject> _puzzle;
    // Both handles are filled by JoinDotData and killed here on a state change and on destruction.
    engine::TweenHandle scale_;
    engine::TweenHandle punch_;
};
