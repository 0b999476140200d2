#pragma once

namespace engine {

// Something that finishes later (a scene or resource load, a web request); routines can wait for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
