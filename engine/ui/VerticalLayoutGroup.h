#pragma once

#include "HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children side by side in one column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
