#pragma once

// Registers the learning games' scenes.
class LearningGamesCatalog {
public:
    static void Register();
};
