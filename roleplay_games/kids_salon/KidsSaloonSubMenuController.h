#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class KidsSaloonSubMenuItemHolder;

// The salon's tool strip: the tools open one after another, the first is dropped on the kid and the
// others rubbed; after the last one the cleaning Done presses itself a second later.
class KidsSaloonSubMenuController : public engine::Component {
public:
    static inline engine::Ref<KidsSaloonSubMenuController> sp;

    // Set in the scene: the slots in strip order; each one's label is its tool's name.
    std::vector<engine::Ref<KidsSaloonSubMenuItemHolder>> subMenuItemHolders;
    // Every slot but the first rubs.
    bool spawnAlwaysDraggableObjects = true;
    // Shown for a moment whenever the shower is put away.
    engine::Ref<engine::GameObject> effect;
    // Per kid the drop targets of the dropped tool.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> targets;
    // One foam root per kid, whose foam the finished shampoo shows and the shower rinses.
    std::vector<engine::Ref<engine::GameObject>> bubbleRoots;
    // The right arrow's presses: a finished tool moves the strip on by one, the second-to-last by two.
    int rightArrowClicks = 0;

    void Initialize();
    void LockMenuItem(const std::string& itemName, bool shouldLock);
    void OnItemUsed(const std::string& itemName);
    void OnRightArrowClicked();
    std::vector<std::string> ToolNames() const;
    KidsSaloonSubMenuItemHolder* Slot(const std::string& itemName) const;
    // While the tutorial runs, the hand shows the slot to use next.
    void Guide(std::size_t slot);

protected:
    void Start() override;
    void OnDestroy() override;
};
