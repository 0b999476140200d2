#pragma once

// Builds the scene "SpeechMain": speech practice of the category the hub stored.
class SpeechMainScene {
public:
    static constexpr const char* kName = "SpeechMain";
    static void Build();
};
