#pragma once

#include <string>

#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace com::Merrowin::KidsRoom {

// A drop target with a hint object: shown when its category opens, hidden once something lands. In the
// kids room, while the tutorial is on, the hint blinks until the first item lands.
class KidsRoomPlaceholder : public FlowerArrangement::PlaceHolder {
public:
    static constexpr double kBlinkSeconds = 0.5;

    static inline engine::Ref<KidsRoomPlaceholder> Instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> currentPlaceholder;

    void OnItemPlaced(const std::string& itemName) override;
    engine::GameObject* StartAnim() override;

protected:
    void Start() override { Instance = this; }

private:
    engine::Routine Blink();
};

}  // namespace com::Merrowin::KidsRoom
