#pragma once

#include <string>

#include "activity_framework/tutorial/MenuTutorialController.h"

namespace engine {
class GameObject;
}

// The bakery's menu tutorial. So far what the framework's decoration drop calls: a placed category is
// passed on to the bakery's menu, which opens the next one.
class TutorialManager : public MenuTutorialController {
public:
    void OnItemPlaced(const std::string& categoryName, engine::GameObject* target);
};
