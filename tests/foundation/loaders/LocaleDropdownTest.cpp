/*
 * Counts captured log lines to check that a LocaleDropdown logs when it starts and writes exactly
 * one line for a load by key.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/loaders/LocaleDropdown.h"

namespace {

class LocaleDropdownTest : public testsupport::WorldTest {
public:
    LocaleDropdownTest() { engine::Log::SetAppLogEnabled(true); }
    ~LocaleDropdownTest() override { engine::Log::SetAppLogEnabled(false); }

    testsupport::LogCapture log;
};

TEST_F(LocaleDropdownTest, OnlyLogsOnStartAndOnceForAKey) {
    auto* dropdown = engine::GameObject::Create("locale")->AddComponent<LocaleDropdown>();
    Step(2);
    EXPECT_TRUE(log.Contains("in start"));
    // Drops the start lines, so that the count below covers the coroutine alone.
    log.Clear();
    dropdown->StartCoroutine(dropdown->LoadAllAssetsByKey("fr"));
    Step(2);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
