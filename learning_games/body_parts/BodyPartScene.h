#pragma once

// Builds the scene "BodyPart".
class BodyPartScene {
public:
    static constexpr const char* kName = "BodyPart";
    static void Build();
};
