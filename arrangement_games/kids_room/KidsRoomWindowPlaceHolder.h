#pragma once

#include <string>
#include <vector>

#include "activity_framework/placeholders/KidsRoomPlaceholder.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The room's window that takes the drop: one view dropped dresses every window of the room alike.
class KidsRoomWindowPlaceHolder : public com::Merrowin::KidsRoom::KidsRoomPlaceholder {
public:
    // Set in the scene: the room's other windows.
    std::vector<engine::Ref<engine::Image>> _windows;

    void OnItemPlaced(const std::string& itemName) override;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Image> _primaryWindow;
};
