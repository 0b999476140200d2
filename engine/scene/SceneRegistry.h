#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Process-wide table of scene builders by scene name, filled at start-up by the app. A builder makes the
// scene's objects in the current world: under an inactive root, fields set, then the root activated, so
// the creation hooks see the placed values.
class SceneRegistry {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static void Unregister(std::string_view name);
    static bool Contains(std::string_view name);
    // nullptr when no builder has that name.
    static const Builder* Find(std::string_view name);

    // The whole table as a value, for a host that registers scenes for a while and puts the table back.
    using Table = std::map<std::string, Builder, std::less<>>;
    static Table Snapshot();
    static void Restore(Table table);
};

}  // namespace engine
