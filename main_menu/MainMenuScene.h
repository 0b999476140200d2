#pragma once

// Builder of the "MainMenu" scene.
class MainMenuScene {
public:
    static constexpr const char* kName = "MainMenu";
    static void Build();
};
