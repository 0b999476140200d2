#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/kit/ScrollHandler.h"

namespace Kestrelwood::UI {

// A sample refresh listener: ends every refresh of its handler 2 s of real time after it began.
class ScrollviewTemplate : public engine::Component {
public:
    static constexpr double kRefreshSeconds = 2.0;

    void OnRefreshCallback();

    // Set in the scene.
    engine::Ref<ScrollHandler> _scrollHandler;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshItems();
    engine::Routine EndRefreshingLater();

    engine::Ref<ScrollHandler> listenedTo_;
};

}  // namespace Kestrelwood::UI
