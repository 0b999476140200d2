/*
 * Copies the colour of the object's own Image to every Image below it, at any depth, and lists the
 * pictures it coloured. The caller sets the own Image's colour first, since that is the source.
 */
#include "roleplay_games/kids_salon/HairStyleColorChange.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void HairStyleColorChange::MatchChildColor() {
    const auto* own = GetComponent<engine::Image>();
    if (!own) return;
    const engine::Color color = own->GetColor();
    childImages.clear();
    std::function<void(engine::Transform*)> visit = [&](engine::Transform* at) {
        if (auto* image = at->GetGameObject()->GetComponent<engine::Image>()) {
            image->SetColor(color);
            childImages.emplace_back(image);
        }
        for (engine::Transform* child : at->Children()) visit(child);
    };
    // The walk starts at this object, so its own Image is in childImages too.
    visit(GetTransform());
}
