/*
 * Keeps the kid's hair tint and applies it to whichever style is active. Placing a style and
 * choosing a colour both end in Tint, so the order in which the two happen does not matter. A
 * placed style also gets a timed circle effect, left out while zoomed in.
 */
#include "roleplay_games/kids_salon/HairstylePlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "roleplay_games/kids_salon/HairStyleColorChange.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

namespace {

bool ZoomedIn() {
    const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    return zoom && zoom->zoomedIn;
}

}  // namespace

engine::GameObject* HairstylePlaceholder::CurrentStyle() const {
    for (const auto& style : subItemList) {
        if (style && style->ActiveSelf()) return style.Get();
    }
    return nullptr;
}

void HairstylePlaceholder::OnItemPlaced(const std::string& itemName) {
    CommonPlaceHolder::OnItemPlaced(itemName);
    if (!ZoomedIn()) {
        if (engine::GameObject* circle = CircleEffect.Get()) {
            circle->SetActive(true);
            Invoke("DisableEffect", KidsSaloonTable::kProfile.circleEffectSeconds, [this] {
                if (engine::GameObject* hidden = CircleEffect.Get()) hidden->SetActive(false);
            });
        }
    }
    // Comes after the base class has handled the item, so that CurrentStyle looks at the styles as
    // they stand then.
    Tint(hairTint);
}

void HairstylePlaceholder::Tint(const engine::Color& color) {
    // Stored before the style is looked up: a colour chosen while no style shows is kept for the
    // next one.
    hairTint = color;
    engine::GameObject* style = CurrentStyle();
    if (!style) return;
    if (auto* image = style->GetComponent<engine::Image>()) image->SetColor(color);
    // MatchChildColor reads the style's own Image, so that Image has to be coloured first.
    if (auto* change = style->GetComponent<HairStyleColorChange>()) change->MatchChildColor();
}
