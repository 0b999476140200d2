/*
 * Holds the strokes of the letters and digits in constant tables and turns a stroke into points.
 * Of gives a view of one section's table, Find looks a label up across the three, and CentreLine
 * samples a stroke into a polyline in the tables' own units. The tables last for the whole run, so
 * the views and pointers handed out stay valid. Row order matters too: the game scene numbers the
 * figures of a section by their place in it.
 */
#include "letters_speech/tracing/TracingFigures.h"

#include <cmath>
#include <numbers>

namespace {

using F = TracingFigures;
// Calls through these constexpr pointers are still constant expressions, which the constexpr
// tables below need.
constexpr auto L = &F::Line;
// Arguments are centre, radii, start angle and sweep. In "a", the arc from 40 sweeping 320 starts
// near (0.373, 0.411) and ends at 360 degrees, the point (0.42, 0.25), which lies on the stem at x
// 0.42.
constexpr auto A = &F::Arc;
constexpr auto D = &F::Dot;

// Bowls of a, d, g and q start near the top right and run round anticlockwise into the stem.
constexpr F::Figure kLower[] = {
    {"a", {A(0.22f, 0.25f, 0.2f, 0.25f, 40, 320), L(0.42f, 0.5f, 0.42f, 0)}},
    {"b", {L(0.05f, 0.72f, 0.05f, 0), A(0.25f, 0.25f, 0.2f, 0.25f, 180, -360)}},
    {"c", {A(0.22f, 0.25f, 0.2f, 0.25f, 45, 270)}},
    {"d", {A(0.2f, 0.25f, 0.2f, 0.25f, 40, 320), L(0.4f, 0.72f, 0.4f, 0)}},
    {"e", {L(0.02f, 0.25f, 0.42f, 0.25f), A(0.22f, 0.25f, 0.2f, 0.25f, 0, 315)}},
    {"f", {A(0.3f, 0.58f, 0.12f, 0.14f, 30, 150), L(0.18f, 0.58f, 0.18f, 0), L(0.04f, 0.5f, 0.34f, 0.5f)}},
    {"g",
     {A(0.22f, 0.25f, 0.2f, 0.25f, 40, 320), L(0.42f, 0.5f, 0.42f, -0.08f), A(0.23f, -0.08f, 0.19f, 0.16f, 0, -180)}},
    {"h", {L(0.05f, 0.72f, 0.05f, 0), A(0.22f, 0.3f, 0.17f, 0.2f, 180, -180), L(0.39f, 0.3f, 0.39f, 0)}},
    {"i", {L(0.1f, 0.5f, 0.1f, 0), D(0.1f, 0.68f)}},
    {"j", {L(0.2f, 0.5f, 0.2f, -0.1f), A(0.06f, -0.1f, 0.14f, 0.14f, 0, -180), D(0.2f, 0.68f)}},
    {"k", {L(0.05f, 0.72f, 0.05f, 0), L(0.38f, 0.5f, 0.05f, 0.2f), L(0.16f, 0.3f, 0.4f, 0)}},
    {"l", {L(0.1f, 0.72f, 0.1f, 0)}},
    {"m",
     {L(0.05f, 0.5f, 0.05f, 0), A(0.16f, 0.32f, 0.11f, 0.18f, 180, -180), L(0.27f, 0.32f, 0.27f, 0),
      A(0.38f, 0.32f, 0.11f, 0.18f, 180, -180), L(0.49f, 0.32f, 0.49f, 0)}},
    {"n", {L(0.05f, 0.5f, 0.05f, 0), A(0.22f, 0.3f, 0.17f, 0.2f, 180, -180), L(0.39f, 0.3f, 0.39f, 0)}},
    {"o", {A(0.22f, 0.25f, 0.2f, 0.25f, 90, 360)}},
    {"p", {L(0.05f, 0.5f, 0.05f, -0.24f), A(0.25f, 0.25f, 0.2f, 0.25f, 180, -360)}},
    {"q", {A(0.2f, 0.25f, 0.2f, 0.25f, 40, 320), L(0.4f, 0.5f, 0.4f, -0.24f)}},
    {"r", {L(0.05f, 0.5f, 0.05f, 0), A(0.2f, 0.3f, 0.15f, 0.2f, 180, -135)}},
    {"s", {A(0.2f, 0.375f, 0.17f, 0.125f, 30, 240), A(0.2f, 0.125f, 0.17f, 0.125f, 90, -240)}},
    {"t", {L(0.15f, 0.68f, 0.15f, 0.12f), A(0.27f, 0.12f, 0.12f, 0.12f, 180, 90), L(0.03f, 0.5f, 0.32f, 0.5f)}},
    {"u", {L(0.05f, 0.5f, 0.05f, 0.2f), A(0.21f, 0.2f, 0.16f, 0.2f, 180, 180), L(0.37f, 0.5f, 0.37f, 0)}},
    {"v", {L(0.02f, 0.5f, 0.2f, 0), L(0.2f, 0, 0.38f, 0.5f)}},
    {"w", {L(0, 0.5f, 0.12f, 0), L(0.12f, 0, 0.25f, 0.5f), L(0.25f, 0.5f, 0.38f, 0), L(0.38f, 0, 0.5f, 0.5f)}},
    {"x", {L(0.02f, 0.5f, 0.38f, 0), L(0.38f, 0.5f, 0.02f, 0)}},
    {"y", {L(0.02f, 0.5f, 0.21f, 0.02f), L(0.4f, 0.5f, 0.1f, -0.24f)}},
    {"z", {L(0.03f, 0.5f, 0.37f, 0.5f), L(0.37f, 0.5f, 0.03f, 0), L(0.03f, 0, 0.37f, 0)}},
};

// Strokes that touch repeat the shared point in their own numbers, so moving one means changing
// its neighbours. In "P" the arc starts at 90 degrees, (0.05, 0.72), the top of the stem, and its
// sweep of -180 brings it back to the stem at (0.05, 0.36).
constexpr F::Figure kUpper[] = {
    {"A", {L(0.25f, 0.72f, 0, 0), L(0.25f, 0.72f, 0.5f, 0), L(0.1f, 0.24f, 0.4f, 0.24f)}},
    {"B", {L(0.05f, 0.72f, 0.05f, 0), A(0.05f, 0.54f, 0.3f, 0.18f, 90, -180), A(0.05f, 0.18f, 0.34f, 0.18f, 90, -180)}},
    {"C", {A(0.3f, 0.36f, 0.28f, 0.36f, 45, 270)}},
    {"D", {L(0.05f, 0.72f, 0.05f, 0), A(0.05f, 0.36f, 0.42f, 0.36f, 90, -180)}},
    {"E",
     {L(0.05f, 0.72f, 0.05f, 0), L(0.05f, 0.72f, 0.4f, 0.72f), L(0.05f, 0.36f, 0.35f, 0.36f), L(0.05f, 0, 0.4f, 0)}},
    {"F", {L(0.05f, 0.72f, 0.05f, 0), L(0.05f, 0.72f, 0.4f, 0.72f), L(0.05f, 0.36f, 0.35f, 0.36f)}},
    {"G", {A(0.3f, 0.36f, 0.28f, 0.36f, 45, 285), L(0.36f, 0.32f, 0.57f, 0.32f)}},
    {"H", {L(0.05f, 0.72f, 0.05f, 0), L(0.45f, 0.72f, 0.45f, 0), L(0.05f, 0.36f, 0.45f, 0.36f)}},
    {"I", {L(0.15f, 0.72f, 0.15f, 0), L(0, 0.72f, 0.3f, 0.72f), L(0, 0, 0.3f, 0)}},
    {"J", {L(0.3f, 0.72f, 0.3f, 0.15f), A(0.15f, 0.15f, 0.15f, 0.15f, 0, -180)}},
    {"K", {L(0.05f, 0.72f, 0.05f, 0), L(0.42f, 0.72f, 0.05f, 0.3f), L(0.17f, 0.42f, 0.45f, 0)}},
    {"L", {L(0.05f, 0.72f, 0.05f, 0), L(0.05f, 0, 0.4f, 0)}},
    {"M",
     {L(0.05f, 0.72f, 0.05f, 0), L(0.05f, 0.72f, 0.3f, 0.08f), L(0.3f, 0.08f, 0.55f, 0.72f),
      L(0.55f, 0.72f, 0.55f, 0)}},
    {"N", {L(0.05f, 0.72f, 0.05f, 0), L(0.05f, 0.72f, 0.45f, 0), L(0.45f, 0, 0.45f, 0.72f)}},
    {"O", {A(0.32f, 0.36f, 0.3f, 0.36f, 90, 360)}},
    {"P", {L(0.05f, 0.72f, 0.05f, 0), A(0.05f, 0.54f, 0.32f, 0.18f, 90, -180)}},
    {"Q", {A(0.32f, 0.36f, 0.3f, 0.36f, 90, 360), L(0.36f, 0.15f, 0.6f, -0.05f)}},
    {"R", {L(0.05f, 0.72f, 0.05f, 0), A(0.05f, 0.54f, 0.32f, 0.18f, 90, -180), L(0.2f, 0.36f, 0.45f, 0)}},
    {"S", {A(0.27f, 0.54f, 0.23f, 0.18f, 30, 240), A(0.27f, 0.18f, 0.25f, 0.18f, 90, -240)}},
    {"T", {L(0.25f, 0.72f, 0.25f, 0), L(0, 0.72f, 0.5f, 0.72f)}},
    {"U", {L(0.05f, 0.72f, 0.05f, 0.25f), A(0.25f, 0.25f, 0.2f, 0.25f, 180, 180), L(0.45f, 0.25f, 0.45f, 0.72f)}},
    {"V", {L(0, 0.72f, 0.25f, 0), L(0.25f, 0, 0.5f, 0.72f)}},
    {"W", {L(0, 0.72f, 0.15f, 0), L(0.15f, 0, 0.32f, 0.72f), L(0.32f, 0.72f, 0.49f, 0), L(0.49f, 0, 0.64f, 0.72f)}},
    {"X", {L(0.02f, 0.72f, 0.48f, 0), L(0.48f, 0.72f, 0.02f, 0)}},
    {"Y", {L(0, 0.72f, 0.25f, 0.36f), L(0.5f, 0.72f, 0.25f, 0.36f), L(0.25f, 0.36f, 0.25f, 0)}},
    {"Z", {L(0.03f, 0.72f, 0.47f, 0.72f), L(0.47f, 0.72f, 0.03f, 0), L(0.03f, 0, 0.47f, 0)}},
};

constexpr F::Figure kNumbers[] = {
    {"0", {A(0.22f, 0.36f, 0.2f, 0.36f, 90, 360)}},
    {"1", {L(0.06f, 0.58f, 0.22f, 0.72f), L(0.22f, 0.72f, 0.22f, 0), L(0.04f, 0, 0.4f, 0)}},
    {"2", {A(0.22f, 0.5f, 0.19f, 0.2f, 150, -195), L(0.354f, 0.359f, 0.03f, 0), L(0.03f, 0, 0.42f, 0)}},
    {"3", {A(0.2f, 0.54f, 0.18f, 0.18f, 150, -240), A(0.2f, 0.18f, 0.2f, 0.18f, 90, -240)}},
    {"4", {L(0.32f, 0.72f, 0.02f, 0.22f), L(0.02f, 0.22f, 0.45f, 0.22f), L(0.32f, 0.72f, 0.32f, 0)}},
    {"5", {L(0.1f, 0.72f, 0.06f, 0.42f), A(0.2f, 0.23f, 0.2f, 0.21f, 135, -255), L(0.1f, 0.72f, 0.38f, 0.72f)}},
    {"6", {A(0.24f, 0.36f, 0.22f, 0.36f, 60, 150), A(0.22f, 0.22f, 0.2f, 0.22f, 180, 360)}},
    {"7", {L(0.02f, 0.72f, 0.42f, 0.72f), L(0.42f, 0.72f, 0.15f, 0)}},
    {"8", {A(0.22f, 0.54f, 0.16f, 0.18f, 270, -360), A(0.22f, 0.18f, 0.2f, 0.18f, 90, 360)}},
    {"9", {A(0.2f, 0.52f, 0.18f, 0.2f, 0, 360), L(0.38f, 0.52f, 0.3f, 0)}},
};

}  // namespace

// Slots a row leaves out keep Kind::None, and the first of them ends the count, so a stroke placed
// after a gap would be missed. "m" fills all five slots; there the kMaxStrokes test, made first,
// stops the loop before it reads past the array.
int TracingFigures::Figure::Count() const {
    int count = 0;
    while (count < kMaxStrokes && strokes[static_cast<std::size_t>(count)].kind != Kind::None) ++count;
    return count;
}

std::span<const TracingFigures::Figure> TracingFigures::Of(Section section) {
    switch (section) {
        case Section::Lower:
            return kLower;
        case Section::Upper:
            return kUpper;
        case Section::Numbers:
            return kNumbers;
    }
    // Reached only by a value outside the enum; the empty span makes a loop over it do nothing.
    return {};
}

// Compares the text, so case matters: "a" and "A" are separate figures. No label appears twice in
// the tables, so the search order doesn't change the result. A label that isn't found gives null,
// which the caller must test for.
const TracingFigures::Figure* TracingFigures::Find(std::string_view label) {
    for (Section section : {Section::Lower, Section::Upper, Section::Numbers})
        for (const Figure& figure : Of(section))
            if (label == figure.label) return &figure;
    return nullptr;
}

std::vector<engine::Vector2> TracingFigures::CentreLine(const Stroke& stroke, int perArc) {
    switch (stroke.kind) {
        case Kind::Line:
            return {stroke.a, stroke.b};
        case Kind::Dot:
            // A single point is a valid line for StrokeArt::Distance, which makes the dot a round
            // spot as wide as the stroke.
            return {stroke.a};
        case Kind::Arc: {
            std::vector<engine::Vector2> points;
            // At least two steps, so a zero or negative perArc can't divide by zero. Both ends are
            // included, so the default of 48 steps gives 49 points.
            const int count = std::max(2, perArc);
            for (int i = 0; i <= count; ++i) {
                // The angle goes from start to start + sweep in even steps, then into radians. For
                // start 90 and sweep -180 in 48 steps, step 24 is at 0 degrees, the rightmost
                // point.
                const float t = (stroke.start + stroke.sweep * static_cast<float>(i) / static_cast<float>(count)) *
                                std::numbers::pi_v<float> / 180.0f;
                // Each axis has its own radius, so with unequal radii t is the ellipse's
                // parameter, not the true angle from the centre, and the points aren't evenly
                // spaced.
                points.push_back({stroke.a.x + stroke.b.x * std::cos(t), stroke.a.y + stroke.b.y * std::sin(t)});
            }
            return points;
        }
        case Kind::None:
            break;
    }
    // An empty line, which StrokeArt::Distance reports as very far from everything.
    return {};
}
