#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

// The named containers the singleton bases put their objects under: "PersistantSingletons" lives for the
// whole run, "NonPersistantSingletons" belongs to the current scene and is made again in the next.
class SingletonContainers {
public:
    static constexpr std::string_view kPersistant = "PersistantSingletons";
    static constexpr std::string_view kNonPersistant = "NonPersistantSingletons";

    static engine::GameObject* Persistant();
    static engine::GameObject* NonPersistant();

private:
    static engine::GameObject* FindOrCreate(std::string_view name, bool keepAcrossLoads);
};
