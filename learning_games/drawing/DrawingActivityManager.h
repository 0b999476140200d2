#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "foundation/singletons/GenericSingleton.h"

namespace engine {
class Button;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class DrawingData;
class GenericDrawLine;

// Free drawing: coloured strokes inside a frame, a palette, an eraser that draws in the paper's colour and
// a proceed button that comes on once the frame holds three strokes or strokes as long as most of its
// edge. Each stroke is a line under the frame, a little nearer the camera than the one before.
class DrawingActivityManager : public GenericSingleton<DrawingActivityManager> {
public:
    // Set in the scene.
    std::shared_ptr<const DrawingData> data;
    engine::Ref<GenericDrawLine> drawLine;
    // The template of one stroke: an inactive object with a line renderer.
    engine::Ref<engine::GameObject> lineRendererObject;
    // Holds the 2D collider of the drawing area; the strokes are its children, nothing else is.
    engine::Ref<engine::GameObject> currFrame;
    // Its children are the palette buttons, each with an image and a button.
    engine::Ref<engine::Transform> colorPalette;
    engine::Ref<engine::Button> eraser;
    engine::Ref<engine::SpriteRenderer> bg;
    engine::Ref<engine::Button> proceed;
    engine::Color selectedColor{0, 0, 0, 1};
    float zIndex = 0;

    // Wires the palette buttons and the eraser.
    void SetPaletteColor();
    void SetColor(engine::Color colour);
    void CreateNewLineRenderer();
    // Switches `proceed` on exactly when the drawing may proceed.
    bool CheckIfCanProceed();
    bool IsFrameFilled();
    void PlayAnimation();

    // The line the eraser draws: the paper's bottom-left texel.
    engine::Color EraserColor() const;
    // The text of the fill comparison's log line.
    static std::string FillCompareText(float frameLength, float lineLength);

protected:
    void Start() override;
};
