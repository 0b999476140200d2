#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/World.h"

// What the fuzzers that need the engine share for their whole run: one world on the simulated clock whose
// application keeps its data in a temporary folder (removed at exit) with a preference store there, and a
// silent log, since the fuzzer calls a target far too often for a line per input.
class FuzzWorld {
public:
    static FuzzWorld& Get();

    engine::World& World() { return *world_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    // Silences the engine's log; for fuzzers that need no world.
    static void SilenceLog();

private:
    FuzzWorld();
    ~FuzzWorld();

    std::filesystem::path dataFolder_;
    std::optional<engine::World> world_;
};
