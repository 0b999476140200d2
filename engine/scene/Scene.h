#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene as callers see it: a handle and a name. The world starts in an unnamed scene (handle 0);
// kept objects are in the scene World::kKeptSceneHandle, named "DontDestroyOnLoad".
class Scene {
public:
    Scene() = default;
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)), valid_(true) {}

    int Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    bool IsValid() const { return valid_; }
    // Root objects of this scene in the current world, in order.
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return valid_ == other.valid_ && handle_ == other.handle_; }

private:
    int handle_ = 0;
    std::string name_;
    bool valid_ = false;
};

}  // namespace engine
