#pragma once

#include <string>
#include <vector>

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The tutorial of a game's item menu: the hand that the tutorial confirmation switches on and off, and
// the drag demonstration from a menu item to its place.
class MenuTutorialController : public TutorialController {
public:
    // The scene's tutorial controller seen as a menu tutorial; set when it is enabled.
    static inline engine::Ref<MenuTutorialController> instance;

    // Set in the scene: the drag demonstration path.
    engine::Ref<engine::Transform> fromPos;
    engine::Ref<engine::Transform> toPos;
    // Menu items the hand has already tapped, in order.
    std::vector<std::string> ClickTutorialDoneList;
    bool CanShow = false;

    virtual void OnTutorialButtonCLick();
    // Flips the hand; the tutorial is on while the hand shows.
    virtual void StartTutorial();
    virtual void StartDragAnim();
    // The hand is hidden either way.
    virtual void CanShowTutorial(bool value);

protected:
    void OnEnable() override;
};
