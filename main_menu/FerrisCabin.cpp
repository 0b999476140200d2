#include "main_menu/FerrisCabin.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/AddressableManager.h"

void FerrisCabin::OnCabinClicked() {
    if (sceneName.empty()) return;
    if (auto* loads = AddressableManager::Instance()) {
        loads->DownloadAndLoadTheAddressable(sceneName, nullptr, true, sceneName, nullptr, category);
    }
}

void FerrisCabin::Update() {
    // Reading the progress must not make the loader: only a load in progress has one.
    const float percent = AddressableManager::HasInstance() ? AddressableManager::Instance()->DownloadPercent : 0.0f;
    if (percent > kProgressThreshold && progressImage) progressImage->SetFillAmount(baseFillValue + percent);
}

void FerrisCabin::LateUpdate() {
    // Cabins hang upright however the wheel has turned.
    GetTransform()->SetEulerAngles({0, 0, 0});
}
