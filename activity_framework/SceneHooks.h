#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
namespace com::Merrowin::BakeryArrangement {
class DraggableItem;
}
class CommonLockableController;

namespace com::Merrowin::Core {

class GameHUDManager;

// The calls the framework makes into a game, by the game's scene name. Each game fills its scene's entry
// from its subsystem's catalog; the framework asks for the active scene's entry and calls what is set, so
// it never includes a game. An unset hook is the framework's usual behaviour.
class SceneHooks {
public:
    struct Hooks {
        // The overlay's back, after its shared first step; true when the game took the rest over.
        std::function<bool()> back;
        // The overlay's Done press, before the pulse: the scene's effects off.
        std::function<void()> donePressed;
        // The overlay's Done completion, once Done is hidden.
        std::function<void(GameHUDManager& overlay)> doneCompleted;
        // The child asked for the tutorial: the game starts its own.
        std::function<void()> tutorialRequested;
        // The guided menu is complete: the seconds before it offers Done (0: at once), instead of its own
        // first-time delay.
        std::function<double()> doneOfferDelay;
        // The guided menu is complete and keeps its own delay: what the game adds.
        std::function<void(CommonLockableController& menu)> menuCompleted;
        // The guided menu offers Done in the game's way instead of the overlay's button; false when the hand
        // must not go to Done after it.
        std::function<bool(CommonLockableController& menu)> offerDone;
        // A category button was pressed; false ignores the press.
        std::function<bool()> categoryClicked;
        // A dragged copy (named after its tool or item) goes out of play.
        std::function<void(const std::string& copyName)> copyDisabled;
        // The tint of a menu item's picture, by the item's name: the sub-menu button's and its dragged copy's.
        std::function<std::optional<engine::Color>(const std::string& itemName)> itemTint;
        // An ingredient is picked up by its drag handler, dropped on its target, let go anywhere.
        std::function<void(engine::Component& handler)> ingredientTaken;
        std::function<void(engine::GameObject& ingredient)> ingredientPlaced;
        std::function<void()> ingredientReleased;
        // A decoration copy landed on its target, after the target shows its picture; or missed every target,
        // before the game shakes.
        std::function<void(BakeryArrangement::DraggableItem& copy, engine::GameObject& target)> decorationPlaced;
        std::function<void()> decorationMissed;
        // The selection intro's home control, enabled once the choices are in.
        std::function<engine::GameObject*()> homeControl;
    };

    // The entry of a scene, made empty on first use; a game sets the hooks it needs.
    static Hooks& For(const std::string& scene);
    // The entry of a scene, or of the active scene; nullptr when no game registered one.
    static const Hooks* Find(std::string_view scene);
    static const Hooks* Active();
    // Forgets every entry (tests that register hooks clear them after).
    static void Clear();

private:
    static std::map<std::string, Hooks, std::less<>>& Table();
};

}  // namespace com::Merrowin::Core
