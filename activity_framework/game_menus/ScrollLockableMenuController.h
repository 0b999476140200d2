#pragma once

#include <set>
#include <string>

#include "activity_framework/game_menus/LockableMenuController.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace com::Merrowin::Core {

// The kids room's menu: it counts distinct used categories. In its own scene each new one opens the next
// category in order; elsewhere reaching the lock limit opens every category from the fourth on. When all
// are used Done shows (with a clap in the kids room) and the hand points at it.
class ScrollLockableMenuController : public LockableMenuController {
public:
    static constexpr double kTutorialDelay = 0.1;
    static constexpr double kArrowTutorialDelay = 0.6;
    static constexpr std::size_t kBatchFrom = 3;

    // Set in the scene.
    engine::Ref<engine::ScrollRect> _menuScrollRect;
    engine::Ref<engine::Button> _upArrowButton;
    engine::Ref<engine::Button> _downArrowButton;
    std::set<std::string> _itemsUsed;
    int _lockLimit = 1;

    void Initialize() override;
    void OnItemUsed(const std::string& categoryName) override;
    void OnCloseBtnClick() override;
    void CheckAndPlayTutorial();

protected:
    void OnDisable() override { _itemsUsed.clear(); }

private:
    void DownArrowTapped();
    void DoneTapped();
    bool arrowListening_ = false;
};

}  // namespace com::Merrowin::Core
