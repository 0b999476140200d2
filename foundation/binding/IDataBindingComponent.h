#pragma once

// A component that connects members of other components and can be bound and unbound on request.
class IDataBindingComponent {
public:
    virtual ~IDataBindingComponent() = default;
    virtual bool IsBound() const = 0;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;
};
