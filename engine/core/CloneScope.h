#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "ObjectRegistry.h"

namespace engine {

// Active on this thread while a live hierarchy is being copied. Every Ref copied meanwhile that points
// into the source hierarchy is noted, and once every component has been copied the noted Refs are
// patched to the matching copies; Refs to anything outside the source keep their target. Refs captured
// inside std::function handlers are copied through Ref's copy constructor too, so they are remapped the
// same way.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    // Declares an object (or component) of the source, before anything is copied.
    void AddSource(ObjectRegistry::Key source);
    void MapCopy(ObjectRegistry::Key source, ObjectRegistry::Key copy);
    // Points every noted Ref at its copy; Refs whose target was not copied keep it.
    void PatchReferences();

    // Called by Ref whenever it takes a new key while a scope is active, and when it dies.
    static bool IsActive() { return active_ != nullptr; }
    static void NoteKey(ObjectRegistry::Key* slot);
    static void ForgetKey(ObjectRegistry::Key* slot);

private:
    static std::uint64_t Pack(ObjectRegistry::Key key) {
        return (static_cast<std::uint64_t>(key.slot) << 32) | key.generation;
    }

    static inline thread_local CloneScope* active_ = nullptr;
    CloneScope* previous_;
    std::unordered_set<std::uint64_t> sources_;
    std::unordered_map<std::uint64_t, ObjectRegistry::Key> copies_;
    std::unordered_set<ObjectRegistry::Key*> noted_;
};

}  // namespace engine
