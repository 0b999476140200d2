/*
 * Checks state whose lifetime follows engine::World objects: statics that return to their starting
 * values when the outermost world ends, and a flag that holds for the world it was set in. Block
 * scopes open and close the worlds, so the braces set the order of events.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "engine/core/World.h"
#include "engine/core/WorldFlag.h"

namespace {

// Statics of a run, as the app keeps them.
struct RunStatics {
    static inline int counter = 3;
    static inline std::string name = "start";
    static inline std::map<std::string, int> cache;
    static inline engine::Event<> changed;
    // Must stay the last member: these statics initialise in order of declaration, so the others
    // already hold their starting values when Restoring receives them.
    static inline const engine::RunReset reset = engine::RunReset::Restoring(counter, name, cache, changed);
};

TEST(RunResetTest, TheLastWorldToEndPutsTheRunsStaticsBack) {
    {
        engine::World run;
        {
            engine::World nested;  // a later launch inside the run ends no run
            RunStatics::counter = 9;
        }
        EXPECT_EQ(RunStatics::counter, 9);
        RunStatics::name = "changed";
        RunStatics::cache["a"] = 1;
        RunStatics::changed.Add([] {});
    }
    EXPECT_EQ(RunStatics::counter, 3);
    EXPECT_EQ(RunStatics::name, "start");
    EXPECT_TRUE(RunStatics::cache.empty());
    EXPECT_TRUE(RunStatics::changed.Empty());
}

TEST(WorldFlagTest, AFlagHoldsOnlyInTheWorldThatSetIt) {
    static engine::WorldFlag flag;
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_FALSE(flag) << "set with no world, it holds for none";
    {
        engine::World first;
        flag = true;
        EXPECT_TRUE(flag);
        {
            engine::World second;
            EXPECT_FALSE(flag);
        }
        EXPECT_TRUE(flag) << "the first world is current again";
        flag = false;
        EXPECT_FALSE(flag);
        flag = true;
    }
    // The flag was still true when first ended, so an address match alone must not bring it back.
    engine::World later;  // may reuse the first one's address
    EXPECT_FALSE(flag);
}

}  // namespace
