#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// A group of the kid's pictures by the tag of what acts on them.
struct ItemToCheck {
    std::string tag;
    std::vector<engine::Ref<engine::GameObject>> items;
};

// Where a dropped salon tool lands on the kid: it shows, plays its animation (when it has one) and then
// reports the tool as used.
class KidsSaloonAnimHandler;

class HairCleanPlaceholder : public com::Merrowin::FlowerArrangement::PlaceHolder {
public:
    // Set in the scene: the tool's animation on the kid (none: the tool is used at once).
    engine::Ref<KidsSaloonAnimHandler> animation;
    std::vector<ItemToCheck> enableItems;
    std::vector<ItemToCheck> disableItems;

    void OnItemPlaced(const std::string& name) override;
    virtual void OnItemUsed(std::function<void()> callback);
    // Whether the kid's pictures show this tool's work finished.
    bool IfAbleToEndOneType() const;

protected:
    void OnDisable() override;

private:
    engine::Routine Unlock(std::function<void()> callback);
    engine::Coroutine unlock_;
};
