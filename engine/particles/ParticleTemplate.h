#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ParticleSettings.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class ParticleSystem;
class Transform;

// Particle effects as templates: registers a builder under a resource path that makes an object (named
// after the path's last part) with a ParticleSystem of the given settings; `extend` may add more to it
// (child systems, a sorting tweak) before it activates.
class ParticleTemplate {
public:
    using Extend = std::function<void(GameObject& root)>;

    static void Register(std::string path, ParticleSettings settings, Extend extend = {});
    // A copy of the template at a world position under `parent`; nullptr (and one log line from the
    // template lookup) when nothing is registered under the path.
    static ParticleSystem* Spawn(std::string_view path, Transform* parent, const Vector3& worldPosition);
};

}  // namespace engine
