/*
 * Checks how the component turns the store's answer and a configured priority into an update call,
 * using a scripted store that records what it is asked. Each case sets the answer or the priority,
 * calls SetAppUpdate and steps frames, because the update can start only after the information
 * request has been answered.
 */
#include "services/store_update/InGameAppUpdate.h"

#include <gtest/gtest.h>

#include <memory>

#include "StoreUpdateFixture.h"
#include "platform/store_update/ScriptedStoreUpdate.h"

namespace {

class InGameAppUpdateTest : public testsupport::StoreUpdateFixture {
public:
    InGameAppUpdateTest() {
        auto scripted = std::make_unique<platform::ScriptedStoreUpdate>(world);
        // Taken before the move, which hands ownership to the platform and leaves the unique_ptr
        // empty.
        store = scripted.get();
        world.Service<platform::Platform>().Use<platform::StoreUpdate>(std::move(scripted));
    }

    platform::ScriptedStoreUpdate* store = nullptr;
};

TEST_F(InGameAppUpdateTest, ThePriorityPicksAnImmediateOrAFlexibleUpdate) {
    struct Case {
        int priority;
        bool immediate;
    };
    // Only 0 gives a flexible update; other values, including the negative one, give an immediate
    // one.
    constexpr Case kCases[] = {{1, true}, {0, false}, {5, true}, {-1, true}};
    store->ScriptInfo({true, "", true, 3, true, true});
    InGameAppUpdate* update = Place<InGameAppUpdate>("InGameAppUpdate");
    EXPECT_EQ(InGameAppUpdate::instance.Get(), update);
    for (const auto& c : kCases) {
        // Drops the calls of the previous case and those made while the component was placed, so
        // the counts below belong to this case alone.
        store->ClearCalls();
        NewRemoteServices::AUTO_APP_UPDATE_PRIORITY = c.priority;
        update->SetAppUpdate();
        EXPECT_EQ(store->Calls().Count("GetUpdateInfo"), 1u) << c.priority;
        EXPECT_EQ(store->Calls().Count("StartUpdate"), 0u) << c.priority << ": it waits for the answer first";
        Step(10);
        ASSERT_EQ(store->Calls().Count("StartUpdate"), 1u) << c.priority;
        const auto& args = store->Calls().Last("StartUpdate")->args;
        EXPECT_EQ(args["immediate"], c.immediate) << c.priority;
        EXPECT_EQ(args["allow_asset_pack_deletion"], false) << c.priority;
    }
}

TEST_F(InGameAppUpdateTest, AFailedInfoRequestStopsSilentlyAndNoOfferIsLeftToTheStore) {
    struct Case {
        const char* what;
        platform::UpdateInfo info;
        bool started;
    };
    // The component looks only at whether the request succeeded. With no update on offer it still
    // calls StartUpdate and leaves the outcome to the store.
    const Case kCases[] = {
        {"the store could not be asked", {false, "store unreachable", false, 0, false, false}, false},
        {"no update offered", {true, "", false, 0, false, false}, true},
    };
    InGameAppUpdate* update = Place<InGameAppUpdate>("InGameAppUpdate");
    for (const auto& c : kCases) {
        store->ClearCalls();
        log.Clear();
        store->ScriptInfo(c.info);
        update->SetAppUpdate();
        Step(10);
        EXPECT_EQ(store->Calls().Count("StartUpdate"), c.started ? 1u : 0u) << c.what;
        EXPECT_FALSE(log.Contains("store unreachable")) << c.what;
    }
}

}  // namespace
