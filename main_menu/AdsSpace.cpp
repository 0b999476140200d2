/*
 * Shifts its object in Start to make room for an advert, doing nothing unless the data manager
 * exists, IsHopscape is set and ads are allowed.
 */
#include "main_menu/AdsSpace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/state/LocalDataManager.h"

void AdsSpace::Start() {
    Rect = engine::RectTransform::Of(GetGameObject());
    auto* data = LocalDataManager::Instance();
    if (PanelIsMoved || !data || !data->IsHopscape || !data->SaveData().IsAdAllowed()) return;
    if (Moveobject) {
        GetTransform()->SetLocalPosition(MovePosition);
        return;
    }
    // The height delta is replaced by -Val, not reduced by it; the width stays.
    if (engine::RectTransform* rect = Rect.Get()) rect->SetSizeDelta({rect->SizeDelta().x, -Val});
    engine::Vector3 at = GetTransform()->Position();
    at.y += 1 + MoveTop;
    GetTransform()->SetPosition(at);
    PanelIsMoved = true;
}
