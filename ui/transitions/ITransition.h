#pragma once

#include <any>
#include <functional>

// Something that plays an entry or exit effect and reports when it has finished.
class ITransition {
public:
    // Receives what the transition reports at its end (ScreenTransition: the last order played, an int).
    using Callback = std::function<void(const std::any&)>;

    virtual ~ITransition() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnTransitionFinished(Callback callback) = 0;
};
