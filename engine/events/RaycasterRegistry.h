#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Raycaster;
class World;

// The raycasters of one world (World::Service<RaycasterRegistry>()), kept in priority order.
class RaycasterRegistry {
public:
    explicit RaycasterRegistry(World&) {}

    void Add(const Raycaster* raycaster);
    void Remove(const Raycaster* raycaster) { std::erase(raycasters_, raycaster); }
    const std::vector<const Raycaster*>& All() const { return raycasters_; }

private:
    std::vector<const Raycaster*> raycasters_;
};

}  // namespace engine
