#pragma once

// Builds the scene "Quiz": the speech quiz in the mode the hub stored.
class QuizScene {
public:
    static constexpr const char* kName = "Quiz";
    static void Build();
};
