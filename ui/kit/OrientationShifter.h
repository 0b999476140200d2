#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace Kestrelwood::Common {

// Tells listeners when the layout switches between portrait and landscape.
class OrientationShifter : public engine::Component {
public:
    using OnOrientationChangeDel = engine::Event<bool>;

    static inline OnOrientationChangeDel orientationChangeEvent;
    static bool IsPotrait() { return _isPotrait; }

    void Update() override;
    // Flips the orientation and tells the listeners.
    void Test();

    bool callTestfunc = false;

private:
    void CheckAndInvokeEvent();

    static inline bool _isPotrait = false;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(orientationChangeEvent, _isPotrait);
};

}  // namespace Kestrelwood::Common
