#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::juicer {

class JuicerMenuItemDragHandler;

// The glass of the chosen juice dressed from the tray: a fruit and a decoration; once both kinds are on,
// the overlay offers Done, which leads to the result.
class JuicerDecorationPhase : public ::Merrowin::Common::DecorationPhase {
public:
    static inline engine::Ref<JuicerDecorationPhase> Instance;
    static constexpr int kCategories = 2;

    // Set in the scene.
    engine::Ref<engine::GameObject> ShakeObject;
    // The drop targets of each glass, by juice id, and the tray's handlers that take them.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> glassTargets;
    std::vector<engine::Ref<JuicerMenuItemDragHandler>> trayHandlers;
    // The picture a target shows once a garnish landed, by the garnish's name.
    std::map<std::string, engine::SpritePtr> placedSprites;

    void StartPhase() override;
    void EndPhase() override;
    void OnItemUsed(const std::string& category);
    void OnDoneClicked();
    // While the tutorial runs, the hand shows the way from the tray to the glass for the first kind not
    // used yet; once both are on, it taps Done.
    void GuideNext();
    static engine::SpritePtr PlacedSprite(const std::string& itemName);

private:
    std::set<std::string> used_;
    std::vector<engine::Ref<engine::GameObject>> spots_;
    bool done_ = false;
};

}  // namespace com::Merrowin::juicer
