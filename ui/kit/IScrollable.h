#pragma once

namespace Kestrelwood::UI {

// A scroll view that tells whether a finger is dragging it right now.
class IScrollable {
public:
    virtual ~IScrollable() = default;

    virtual bool IsScrolling() const = 0;
    virtual void SetIsScrolling(bool scrolling) = 0;
};

}  // namespace Kestrelwood::UI
