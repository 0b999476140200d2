#pragma once

// Builds the scene "Sparkling": the night sky where drawn lines burn as fuses and end in fireworks.
class SparklingScene {
public:
    static constexpr const char* kName = "Sparkling";
    static constexpr const char* kLineTemplate = "Sparkling/Fireline";
    static void Build();
};
