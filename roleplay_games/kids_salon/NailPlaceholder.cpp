/*
 * Adds a timed sparkle to the common placeholder's handling of a placed item.
 */
#include "roleplay_games/kids_salon/NailPlaceholder.h"

#include "engine/core/GameObject.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

void NailPlaceholder::OnItemPlaced(const std::string& itemName) {
    CommonPlaceHolder::OnItemPlaced(itemName);
    const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    // During a close-up the item is still placed, but the sparkle is skipped; otherwise it goes
    // off after 1.5 s.
    if ((zoom && zoom->zoomedIn) || !NailEffect) return;
    NailEffect->SetActive(true);
    Invoke("DisableEffect", KidsSaloonTable::kProfile.nailEffectSeconds, [this] {
        if (engine::GameObject* effect = NailEffect.Get()) effect->SetActive(false);
    });
}
