/*
 * Runs free drawing by linking the palette and eraser to GenericDrawLine and by judging when a
 * drawing is far enough along. Start wires the clicks to SetColor, which ends the current line and
 * sets the colour for what follows. CreateNewLineRenderer clones the stroke template under the
 * frame and hands its renderer to the line. The frame's children are therefore the record of the
 * drawing, and CheckIfCanProceed counts or measures them.
 */
#include "learning_games/drawing/DrawingActivityManager.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "learning_games/drawing/DrawingData.h"
#include "learning_games/drawing/FreeDrawingTable.h"
#include "learning_games/drawing/GenericDrawLine.h"

namespace {

using Data = FreeDrawingTable;

}  // namespace

void DrawingActivityManager::Start() { SetPaletteColor(); }

// Adds click handlers and removes none, so a second call would double them. Buttons beyond the
// palette's length stay unwired.
void DrawingActivityManager::SetPaletteColor() {
    engine::Ref<DrawingActivityManager> self(this);
    if (colorPalette && data) {
        const int count = std::min(colorPalette->ChildCount(), static_cast<int>(data->colorPalette.size()));
        for (int i = 0; i < count; ++i) {
            engine::GameObject* child = colorPalette->GetChild(i)->GetGameObject();
            const engine::Color colour = data->colorPalette[static_cast<std::size_t>(i)].ToColor();
            if (auto* image = child->GetComponent<engine::Image>()) image->SetColor(colour);
            if (auto* button = child->GetComponent<engine::Button>()) {
                // The handler holds a Ref and tests it, because the button may outlive this
                // manager.
                button->OnClick().Add([self, colour] {
                    if (self) self->SetColor(colour);
                });
            }
        }
    }
    if (eraser) {
        eraser->OnClick().Add([self] {
            // The paper's colour is read at each click, so the eraser follows a background changed
            // after the wiring.
            if (self) self->SetColor(self->EraserColor());
        });
    }
}

engine::Color DrawingActivityManager::EraserColor() const {
    const engine::Sprite* sprite = bg ? bg->GetSprite().get() : nullptr;
    if (!sprite || !sprite->GetTexture()) {
        engine::Log::Error("Free drawing: the background has no picture; the eraser draws white");
        return engine::Color::White();
    }
    return sprite->GetTexture()->GetPixel(0, 0);
}

// Without a line nothing changes, not even selectedColor.
void DrawingActivityManager::SetColor(engine::Color colour) {
    GenericDrawLine* line = drawLine.Get();
    if (!line) return;
    // SetNewLine runs before the new colour is stored, so the renderer the line holds afterwards
    // is coloured directly below. selectedColor serves the strokes cloned later.
    line->SetNewLine();
    line->isNewLineRequired = false;
    selectedColor = colour;
    if (line->lineRenderer) line->lineRenderer->SetColor(colour);
}

void DrawingActivityManager::CreateNewLineRenderer() {
    GenericDrawLine* line = drawLine.Get();
    if (!line || !lineRendererObject || !currFrame) return;
    engine::GameObject* stroke = engine::Instantiate(lineRendererObject.Get(), currFrame->GetTransform());
    // The clone is already a child when they are counted, so the first stroke is Line1.
    stroke->SetName("Line" + std::to_string(currFrame->GetTransform()->ChildCount()));
    // The template is inactive, so its clone has to be switched on.
    stroke->SetActive(true);
    auto* renderer = stroke->GetComponent<engine::LineRenderer>();
    line->lineRenderer = renderer;
    if (renderer) renderer->SetColor(selectedColor);
    engine::Vector3 at = stroke->GetTransform()->LocalPosition();
    // The first stroke lies at z 0, the next at -0.1, then -0.2, which puts newer strokes over
    // older ones until ClearDrawing resets zIndex.
    at.z = zIndex;
    stroke->GetTransform()->SetLocalPosition(at);
    zIndex -= 0.1f;
}

bool DrawingActivityManager::CheckIfCanProceed() {
    // With three children the measuring is skipped, and so is its log line.
    const bool can = (currFrame && currFrame->GetTransform()->ChildCount() >= 3) || IsFrameFilled();
    if (proceed) proceed->SetInteractable(can);
    return can;
}

std::string DrawingActivityManager::FillCompareText(float frameLength, float lineLength) {
    std::ostringstream text;
    text << "Fill Compare, Length condition :: " << frameLength << ", Line length :: " << lineLength;
    return text.str();
}

bool DrawingActivityManager::IsFrameFilled() {
    if (!currFrame) return false;
    const auto* collider = currFrame->GetComponent<engine::Collider2D>();
    if (!collider) return false;
    const engine::Vector3 frame = collider->GetBounds().Size();
    float lines = 0;
    engine::Transform* strokes = currFrame->GetTransform();
    for (int i = 0; i < strokes->ChildCount(); ++i) {
        const auto* renderer = strokes->GetChild(i)->GetGameObject()->GetComponent<engine::LineRenderer>();
        if (!renderer) continue;
        const engine::Vector3 size = renderer->WorldBounds().Size();
        // Counts the outline of the stroke's bounding box, not the path drawn, so a dense scribble
        // counts no more than its box.
        lines += 2 * (size.x + size.y);
    }
    // The frame's width plus both its sides: an 8 by 5 frame needs 18, which one stroke with a 5
    // by 4 box reaches.
    const float needed = frame.x + 2 * frame.y;
    engine::Log::AppInfo(FillCompareText(needed, lines));
    return lines >= needed;
}

void DrawingActivityManager::PlayAnimation() {
    if (!currFrame) return;
    // The strokes are children of the frame and shake with it.
    engine::TransformTweens::ShakePosition(currFrame->GetTransform(), Data::kShakeSeconds,
                                           {Data::kShakeStrength, Data::kShakeStrength, Data::kShakeStrength},
                                           Data::kShakeVibrato, Data::kShakeRandomness, true);
}
