#pragma once

#include "engine/core/Ref.h"
#include "ui/panels/UIType.h"

class UIPanel;

// One entry of the view stack; two entries are the same view when they hold the same panel.
struct ViewInformation {
    UIType mType = UIType::NormalView;
    engine::Ref<UIPanel> mPanel;

    bool operator==(const ViewInformation& other) const { return mPanel == other.mPanel; }
};
