#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}
namespace com::Merrowin::BakeryArrangement {
class SubMenuHolder;
}
class KidsSaloonMenuItemHolder;

// The salon's guided styling menu: the categories open one after another as each is used; a tapped
// category shows its items under the kid; after the last one Done shows (once the camera is back).
class KidsSaloonMenuController : public engine::Component {
public:
    struct Entry {
        std::string name;
        engine::SpritePtr icon;
    };

    static inline engine::Ref<KidsSaloonMenuController> instance;

    // Set in the scene.
    std::vector<engine::Ref<KidsSaloonMenuItemHolder>> menuItemHolders;
    engine::Ref<engine::GameObject> subMenuPanel;
    std::vector<engine::Ref<com::Merrowin::BakeryArrangement::SubMenuHolder>> subMenuSlots;
    // Per category (in menu order) its items.
    std::vector<std::vector<Entry>> items;
    // Per kid the styling targets.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> targets;

    std::set<std::string> _itemsUsed;
    std::string openCategory;

    void Initialize();
    // Fills and opens the item panel of the category; false when it stays closed.
    bool OpenCategory(const KidsSaloonMenuItemHolder& holder);
    void OnItemUsed(const std::string& categoryName);
    bool AllUsed() const { return !menuItemHolders.empty() && _itemsUsed.size() >= menuItemHolders.size(); }

protected:
    void Awake() override { instance = this; }
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    void OfferDone();
};
