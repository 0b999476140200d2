#pragma once

// Registers the role-play games' scenes and the calls the framework makes into them.
class RoleplayGamesCatalog {
public:
    static void Register();
    // The framework's per-scene calls of every role-play game (part of Register).
    static void RegisterSceneHooks();
};
