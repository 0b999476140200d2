#pragma once

#include "HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children side by side in one row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
