/*
 * Swaps the background once at start when LocalDataManager has IsHopscape set, and otherwise
 * leaves the picture alone.
 */
#include "ui/scenery/AutoBgChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/state/LocalDataManager.h"

void AutoBgChange::Start() {
    LocalDataManager* manager = LocalDataManager::Instance();
    if (!manager || !manager->IsHopscape) return;
    // An Image wins over a RawImage. A missing sprite fails both tests and so ends in the same log
    // line as a missing component.
    if (auto* image = GetComponent<engine::Image>(); image && MerrowinBG) {
        image->SetSprite(MerrowinBG);
    } else if (auto* raw = GetComponent<engine::RawImage>(); raw && MerrowinBG) {
        raw->SetTexture(MerrowinBG->GetTexture());
    } else {
        engine::Log::Error(kMissingLog);
    }
}
