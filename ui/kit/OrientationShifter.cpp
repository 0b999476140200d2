#include "ui/kit/OrientationShifter.h"

namespace Kestrelwood::Common {

void OrientationShifter::Update() {
    if (!callTestfunc) return;
    Test();
    callTestfunc = false;
}

void OrientationShifter::Test() {
    _isPotrait = !_isPotrait;
    orientationChangeEvent.Invoke(_isPotrait);
}

// Kept for a device that reports its orientation; a desktop window is never in landscape-left or -right.
void OrientationShifter::CheckAndInvokeEvent() {
    _isPotrait = true;
    orientationChangeEvent.Invoke(_isPotrait);
}

}  // namespace Kestrelwood::Common
