#pragma once

// Registers the templates of the app-wide overlays: the dialog, the toast, the loaders, the popups, the particles.
class UiCatalog {
public:
    static void Register();
};
