#pragma once

// Builds the scene "TracingGame": the chosen figure on its board, the pencils, next and previous, the
// speaker and reset, the back button and the finger's pencil.
class TracingGameScene {
public:
    static constexpr const char* kName = "TracingGame";
    static void Build();
};
