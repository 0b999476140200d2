/*
 * Passes a dropped hair colour on to the hairstyle placeholder and shows a heart for a while,
 * unless the view is zoomed in. The zoom is read once, so showing the heart and timing its end
 * follow the same answer.
 */
#include "roleplay_games/kids_salon/HairColorPlaceHolder.h"

#include "engine/core/GameObject.h"
#include "roleplay_games/kids_salon/HairstylePlaceholder.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

void HairColorPlaceHolder::OnItemPlaced(const std::string& itemName) {
    const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    const bool zoomed = zoom && zoom->zoomedIn;
    if (!zoomed && HeartEffect) HeartEffect->SetActive(true);
    // The first entry with exactly this name wins; an unknown name leaves the tint alone.
    for (const HairColor& color : hairColors) {
        if (color.colorName != itemName) continue;
        if (HairstylePlaceholder* hair = placeholder.Get()) hair->Tint(color.hairColor);
        break;
    }
    if (!zoomed && HeartEffect) {
        Invoke("DisableEffect", KidsSaloonTable::kProfile.heartEffectSeconds, [this] {
            if (engine::GameObject* heart = HeartEffect.Get()) heart->SetActive(false);
        });
    }
}
