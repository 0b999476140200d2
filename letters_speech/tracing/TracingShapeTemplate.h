#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Template.h"
#include "letters_speech/tracing/TracingFigures.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds a tracing figure from its strokes: the model letter in Andika, and for each stroke "PathN" its
// pale track, its fill image in filled mode, its start spot, its order marker and the colliders over its
// body; then the demonstration hand. Sizes are canvas units; the figure's centre is its object's origin.
class TracingShapeTemplate {
public:
    struct Look {
        // The model letter's font size; strokes and markers follow it.
        int pixelSize = 560;
        engine::Color model{0.55f, 0.6f, 0.85f, 1};
        engine::Color track{0.86f, 0.89f, 0.98f, 1};
    };
    // The stroke band's width over the font size.
    static constexpr float kThickness = 0.11f;
    // The finger may stray this far beyond the band's edge, as a share of its width.
    static constexpr float kColliderWidth = 1.7f;
    static constexpr float kStartRadius = 0.8f;

    // A template per cell: the figure is named "<label>-<id>".
    static std::shared_ptr<const engine::Template> Template(const TracingFigures::Figure& figure, int id,
                                                            const Look& look);
    static engine::GameObject* Build(engine::Transform* parent, const TracingFigures::Figure& figure, int id,
                                     const Look& look);
    // Where the strokes' units land in the model's picture: the box the letter's ink covers, less half
    // a stem, in canvas units round the figure's centre. Without the model, a box of the font size.
    static engine::Rect FitBox(const TracingFigures::Figure& figure, const Look& look);
    // The figure's strokes in canvas units, fitted to the box.
    static TracingFigures::Figure Fitted(const TracingFigures::Figure& figure, const Look& look);
};
