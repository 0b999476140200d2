#pragma once

// Builds the scene "JoinDotsActivity".
class JoinDotsActivityScene {
public:
    static constexpr const char* kName = "JoinDotsActivity";
    static void Build();
};
