#pragma once

// The scene table: every subsystem registers the builders of its scenes (by name) and templates (by resource
// path).
class SceneCatalog {
public:
    static void RegisterAll();
};
