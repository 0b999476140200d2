#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace com::Merrowin::juicer {

// The drop of a garnish from the tray: near enough to the glass's target of its category, the target shows
// it, the garnish dances and a celebration plays; too far, the wrong sound and a shake. Either way the
// garnish goes back to the tray.
class JuicerMenuItemDragHandler : public Core::Example::ItemDragHandler2 {
public:
    void OnPointerUp(engine::GameObject* carried) override;
    static void PlayGarnishAnimation(const std::string& itemName);

protected:
    void Awake() override;

private:
    // Local, so it holds before the canvas is laid out.
    engine::Vector3 home_{};
    void Place(const std::string& category, const std::string& itemName, engine::GameObject& target);
};

}  // namespace com::Merrowin::juicer
