#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/scrolling/UIScrollable.h"

// A demonstration: fills its list with the numbers 1 to ItemMax and, when asked, scrolls to one of them
// 3 s later.
class UIScrollableExample : public engine::Component {
public:
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<UIScrollable> scroll;
    int ItemMax = 0;
    int ScrollTo = 0;
    bool doScroll = false;

protected:
    void Start() override;

private:
    engine::Routine ScrollLater();
};
