#pragma once

// Registers the main menu's scenes and templates.
class MainMenuCatalog {
public:
    static void Register();
};
