#pragma once

namespace engine {

// A component with an opinion about its object's size in a layout: minimum, preferred and flexible size
// per axis (0 horizontal, 1 vertical); a negative value means no opinion. The rebuild asks every element
// to calculate its inputs, children before parents, the horizontal axis before the vertical one.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float LayoutMin(int axis) const = 0;
    virtual float LayoutPreferred(int axis) const = 0;
    virtual float LayoutFlexible(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
