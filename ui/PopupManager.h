#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Component.h"

// Decides at each main-menu start whether to offer the rate-us question or a promotion of another app.
// So far the two calls the main-menu wheel makes; the timers and the offers come with the named popups.
class PopupManager : public engine::Component {
public:
    static inline engine::Ref<PopupManager> instance;

    void CheckingTimerToShowPopups();
    void GetOtherAppsData();

protected:
    void Awake() override;
};
