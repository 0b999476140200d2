#pragma once

// Registers the arrangement games' scenes.
class ArrangementGamesCatalog {
public:
    static void Register();
};
