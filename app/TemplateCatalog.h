#pragma once

// Registers the builder of every template ("prefab") of the app, by resource path.
class TemplateCatalog {
public:
    static void RegisterAll();
};
