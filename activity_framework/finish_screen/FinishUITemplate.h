#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The template "FinishUI/FinishUI": the finish panel's look, laid out on the 1280x720 reference canvas and
// kept inside a 720-wide column so a portrait window shows it whole. A dimmed screen with a burst of rays,
// balloons and party poppers in the corners, a ribbon banner with the praise word, three star places with
// big stars that pop in, an OK button, falling confetti drawn on the panel's own canvas, and the panel's
// tagged sounds (the fanfare "achievement" and the six praise words).
class FinishUITemplate {
public:
    static constexpr const char* kPath = "FinishUI/FinishUI";

    static engine::GameObject* Build(engine::Transform* parent);
};
