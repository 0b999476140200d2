/*
 * Drives a store update service that follows a script: ScriptInfo() sets what an information
 * request reports, and ScriptFlow() the states and the final result of an update. Answers come on
 * later frames, and Run() collects them in the fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "WorldTest.h"
#include "platform/store_update/ScriptedStoreUpdate.h"

namespace {

using platform::UpdateResult;
using platform::UpdateState;

class ScriptedStoreUpdateTest : public testsupport::WorldTest {
protected:
    // Good for one update per test, as it expects an empty result at the start and adds to the
    // states already collected. Twenty frames must cover the whole scripted flow.
    void Run(const platform::UpdateOptions& options) {
        update.StartUpdate(
            options, [this](UpdateState s) { states.push_back(s); }, [this](UpdateResult r) { result = r; });
        EXPECT_FALSE(result);
        Step(20);
    }

    platform::ScriptedStoreUpdate update{world};
    std::vector<UpdateState> states;
    std::optional<UpdateResult> result;
};

TEST_F(ScriptedStoreUpdateTest, NoUpdateUnlessScripted) {
    std::optional<platform::UpdateInfo> info;
    update.GetUpdateInfo([&](const platform::UpdateInfo& i) { info = i; });
    EXPECT_FALSE(info);
    Step();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->ok);
    EXPECT_FALSE(info->available);
    Run({true, false});
    // Without an available update the flow passes through no state and goes straight to its
    // result.
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(result, UpdateResult::NotAvailable);
    EXPECT_EQ(update.Calls().Last("StartUpdate")->args["immediate"], true);
    EXPECT_EQ(update.Calls().Last("StartUpdate")->args["allow_asset_pack_deletion"], false);
}

TEST_F(ScriptedStoreUpdateTest, AScriptedFlowWalksItsStatesThenGivesItsResult) {
    // The first three values are ok, the error text and available; an update has to be available
    // for the flow to run.
    update.ScriptInfo({true, "", true, 4, true, true});
    update.ScriptFlow({UpdateState::Pending, UpdateState::Downloading, UpdateState::Canceled}, UpdateResult::Canceled);
    Run({false, false});
    EXPECT_EQ(states,
              (std::vector<UpdateState>{UpdateState::Pending, UpdateState::Downloading, UpdateState::Canceled}));
    EXPECT_EQ(result, UpdateResult::Canceled);
}

TEST_F(ScriptedStoreUpdateTest, AFailedInfoRequestReportsItsError) {
    update.ScriptInfo({false, "store unreachable", false, 0, false, false});
    std::optional<platform::UpdateInfo> info;
    update.GetUpdateInfo([&](const platform::UpdateInfo& i) { info = i; });
    // A failed request still calls back, with ok false and the reason in error.
    Step();
    EXPECT_FALSE(info->ok);
    EXPECT_EQ(info->error, "store unreachable");
}

}  // namespace
