#pragma once

// Registers the scenes of the start-up road that need nothing of the app-wide managers.
class FoundationCatalog {
public:
    static void Register();
};
