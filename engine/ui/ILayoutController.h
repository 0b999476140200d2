#pragma once

namespace engine {

// A component that sets rect sizes and positions during a layout rebuild, parents before children.
// Groups (which place their children) run after the other controllers on the same object, so a fitter has
// sized the group's own rect first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    virtual bool IsLayoutGroup() const { return false; }
};

}  // namespace engine
