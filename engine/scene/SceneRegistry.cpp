/*
 * Keeps the scene builders in one map, created on first use so that it exists however early a
 * registration comes. Registering a name again replaces its builder.
 */
#include "SceneRegistry.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
SceneRegistry::Table& Builders() {
    static SceneRegistry::Table builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(std::string name, Builder builder) {
    if (!builder) {
        Log::Error("scene '" + name + "' not registered: it has no builder");
        return;
    }
    Builders()[std::move(name)] = std::move(builder);
}

void SceneRegistry::Unregister(std::string_view name) {
    // Erasing goes through an iterator because the map can look up a string_view directly, without
    // building a std::string.
    if (auto it = Builders().find(name); it != Builders().end()) Builders().erase(it);
}

bool SceneRegistry::Contains(std::string_view name) { return Find(name) != nullptr; }

// The pointer leads into the map and holds until the entry is erased or the table is replaced, so
// copy the builder before running code that may do either.
const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

SceneRegistry::Table SceneRegistry::Snapshot() { return Builders(); }

void SceneRegistry::Restore(Table table) { Builders() = std::move(table); }

}  // namespace engine
