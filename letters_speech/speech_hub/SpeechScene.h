#pragma once

// Builds the scene "Speech": the speech hub.
class SpeechScene {
public:
    static constexpr const char* kName = "Speech";
    static void Build();
};
