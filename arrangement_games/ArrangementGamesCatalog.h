#pragma once

// Registers the arrangement games' scenes and the calls the framework makes into them.
class ArrangementGamesCatalog {
public:
    static void Register();
    // The framework's per-scene calls of every arrangement game (part of Register).
    static void RegisterSceneHooks();
};
