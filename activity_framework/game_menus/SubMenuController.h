#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/inventory/ISimplePooler.h"
#include "activity_framework/placeholders/ItemPlaceHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace com::Merrowin::InventoryMapper {
class InventoryLoader;
}

namespace com::Merrowin::BakeryArrangement {

// The sub-menu panel: on each category tap it makes its sub-item buttons anew (a new pool per fill), with
// the scroll arrows past three items, the rewarded-ad badges past the remote count, and the hint of where
// the category's items go. Mylist holds the sub-items unlocked by an ad for as long as the panel lives.
class SubMenuController : public engine::Component {
public:
    static constexpr int kPoolSize = 3;
    static constexpr int kArrowsAbove = 3;
    static constexpr double kSlideSeconds = 1.5;
    static constexpr const char* kRewardBadge = "Reward Ad";

    static inline engine::Ref<SubMenuController> Instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> subMenuItem;
    engine::Ref<engine::GameObject> subMenuItemParent;
    engine::Ref<engine::GameObject> subMenuPointer;
    std::vector<ItemPlaceHolder> placeHolders;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> scrollButtons;
    engine::Ref<engine::Button> Up;
    engine::Ref<engine::Button> Down;
    bool activeArrows = false;
    std::shared_ptr<Poolsystem::ISimplePooler> resultPool;
    std::string itemTag;
    engine::Ref<engine::GameObject> prevAnim;
    std::string PreviousSubMenuName;
    std::vector<std::string> Mylist;

    void PopulateSubMenu(InventoryMapper::InventoryLoader* inventory, const std::string& categoryName,
                         const std::string& tag);
    void PlayAnimation();
    void ResetContentPosition();
    void DisableSubPanel();
    void MovePointer(engine::GameObject* category);
    void Resetpointer();

    // The targets of the chosen variant; none (one log line) when the variant is past the list.
    std::vector<engine::Ref<engine::GameObject>> ChosenTargets() const;
    // Whether the sub-item at `index` carries the rewarded-ad badge, all switches but the button's own.
    bool BadgeAllowed(int index, const std::string& itemName) const;

protected:
    void Start() override { Instance = this; }

private:
    void StartHints(const std::string& categoryName);
};

}  // namespace com::Merrowin::BakeryArrangement
