#include "TweenHandle.h"

namespace engine {

std::shared_ptr<Tween> TweenHandle::Shared() const {
    auto tween = tween_.lock();
    return tween && tween->IsActive() ? tween : nullptr;
}

Tween* TweenHandle::Get() const {
    Tween* tween = tween_.lock().get();  // the manager or a sequence keeps it alive
    return tween && tween->IsActive() ? tween : nullptr;
}

}  // namespace engine
