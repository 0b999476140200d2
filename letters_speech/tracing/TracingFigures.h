#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

// The sixty-two figures' strokes, in the order and direction children are taught to write them. Units:
// the baseline is y 0, the x-height 0.5, capitals, numbers and ascenders reach 0.72, descenders -0.24;
// angles are degrees, 0 pointing right and growing counter-clockwise, so a negative sweep turns clockwise.
// The figure builder fits these onto the model letter as Andika draws it.
class TracingFigures {
public:
    enum class Kind { None, Line, Arc, Dot };
    struct Stroke {
        Kind kind = Kind::None;
        // Line: start and end. Arc: centre and radii. Dot: centre.
        engine::Vector2 a{}, b{};
        float start = 0, sweep = 0;
    };
    static constexpr int kMaxStrokes = 5;
    struct Figure {
        const char* label;
        std::array<Stroke, kMaxStrokes> strokes;
        int Count() const;
    };
    enum class Section { Lower = 0, Upper = 1, Numbers = 2 };

    static constexpr Stroke Line(float x0, float y0, float x1, float y1) {
        return {Kind::Line, {x0, y0}, {x1, y1}, 0, 0};
    }
    static constexpr Stroke Arc(float cx, float cy, float rx, float ry, float start, float sweep) {
        return {Kind::Arc, {cx, cy}, {rx, ry}, start, sweep};
    }
    static constexpr Stroke Dot(float x, float y) { return {Kind::Dot, {x, y}, {}, 0, 0}; }

    static std::span<const Figure> Of(Section section);
    static const Figure* Find(std::string_view label);
    // The stroke's centre line from its start, `perArc` points along an arc.
    static std::vector<engine::Vector2> CentreLine(const Stroke& stroke, int perArc = 48);
};
