#include "main_menu/FerrisCabin.h"

#include "engine/core/Transform.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "ui/scene_loading/AddressableManager.h"

void FerrisCabin::OnCabinClicked() {
    if (sceneName.empty()) return;
    // A second tap before the scene opens would load it, and count its opening, once more.
    if (tapped_) return;
    if (auto* loads = AddressableManager::Instance()) {
        // A name the engine refuses loads nothing, so it must not lock the menu.
        if (engine::SceneRegistry::Contains(sceneName)) tapped_ = this;
        loads->DownloadAndLoadTheAddressable(sceneName, nullptr, true, sceneName, nullptr, category);
    }
}

void FerrisCabin::Update() {
    // Only the tapped cabin shows the load; every cabin reads the same progress.
    if (tapped_.Get() != this) return;
    // Reading the progress must not make the loader: only a load in progress has one.
    const float percent = AddressableManager::HasInstance() ? AddressableManager::Instance()->DownloadPercent : 0.0f;
    if (percent > kProgressThreshold && progressImage) progressImage->SetFillAmount(baseFillValue + percent);
}

void FerrisCabin::LateUpdate() {
    // Cabins hang upright however the wheel has turned.
    GetTransform()->SetEulerAngles({0, 0, 0});
}
