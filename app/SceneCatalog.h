#pragma once

// Registers the builder of every scene of the app, by scene name.
class SceneCatalog {
public:
    static void RegisterAll();
};
