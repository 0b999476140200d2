#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A drop target of the farm builder. So far what the overlay's back handling calls: the barn's item count,
// which outlives scene reloads and is reset when the child leaves the building.
class FarmItemPlaceholder : public engine::Component {
public:
    static inline engine::Ref<FarmItemPlaceholder> Instance;
    static inline int barnItemCount = 0;

    void OnclickBack() { barnItemCount = 0; }

protected:
    void Awake() override { Instance = this; }
};
