/*
 * Gives UI tests a world whose screen size they choose, plus short ways to build canvases and
 * rects and to fake pointer input. A test usually sets the screen first, makes a canvas, then
 * hangs rects under that canvas's transform. The objects come from static creators and live in the
 * engine, so helpers return plain pointers that the test must not delete.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A world with a screen of a chosen size and helpers to build UI trees.
class UiTest : public testsupport::WorldTest {
public:
    void SetScreen(int width, int height) { world.Service<engine::Screen>().SetResolution(width, height); }

    // An overlay canvas covering the screen.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* object = engine::RectTransform::CreateObject(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A rect under `parent` with the given anchors, pivot, anchored position and size delta.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                           engine::Vector2 anchored, engine::Vector2 sizeDelta) {
        auto* rect = engine::RectTransform::Of(engine::RectTransform::CreateObject(name, parent));
        // Anchors, pivot and size are in place before the anchored position, so the position is
        // the last word on where the rect sits.
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchored);
        return rect;
    }

    // Reads through `component` at once, so it must be a live, non-null component.
    static engine::RectTransform* RectOf(engine::Component* component) {
        return engine::RectTransform::Of(component->GetGameObject());
    }

    static engine::PointerEventData Pointer(float x, float y) {
        engine::PointerEventData data;
        data.pointerId = -1;
        data.position = {x, y};
        // Press and current position start out equal, so the pointer has not moved since the
        // press. A drag test changes `position` afterwards.
        data.pressPosition = {x, y};
        return data;
    }
};

// The tolerance is absolute and applies to each of the four values separately, so a failure names
// the value that is off.
inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace uitest
