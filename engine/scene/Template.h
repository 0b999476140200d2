#pragma once

#include <memory>
#include <string>

#include "engine/core/Instantiate.h"

namespace engine {

class GameObject;
class Transform;

// An object template ("prefab"): a builder registered by resource path. Each Instantiate runs the builder,
// which makes the root under the parent it is given (inactive first, fields set, then activated).
class Template {
public:
    Template(std::string path, ObjectBuilder builder) : path_(std::move(path)), builder_(std::move(builder)) {}

    const std::string& Path() const { return path_; }
    // worldPositionStays false keeps the template's layout local to the parent, true makes it its world
    // placement; without a parent the root is a root of the active scene.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

private:
    std::string path_;
    ObjectBuilder builder_;
};

// The familiar spelling: Instantiate(template, parent, keepWorld). An empty template answers nullptr
// with a log line.
GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

}  // namespace engine
