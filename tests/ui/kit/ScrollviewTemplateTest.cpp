/*
 * Tests a sample component that listens to a ScrollHandler and ends each refresh after
 * kRefreshSeconds of real time. The fixture reuses the pull-to-refresh list, so a pull raises
 * OnRefresh, the sample waits, and then the handler stops refreshing. The tests cover the length
 * of the wait, a stopped game clock and a disabled sample.
 */
#include "ui/kit/ScrollviewTemplate.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PullToRefreshTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using Kestrelwood::UI::ScrollviewTemplate;

class ScrollviewTemplateTest : public kittest::PullToRefreshTest {
public:
    void SetUp() override {
        PullToRefreshTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Template");
        object->SetActive(false);
        sample = object->AddComponent<ScrollviewTemplate>();
        // Assigned before activation, so the handler is known when the sample is enabled.
        sample->_scrollHandler = handler;
        object->SetActive(true);
    }
    // Pulls, lets go and steps until the handler raises its refresh.
    void PullToRefresh() {
        Pull(kPastThePull);
        Release();
        const int before = refreshes;
        // Stops at the frame that raises the refresh, so a caller can time the wait from there.
        // The limit of 60 frames turns a missing refresh into a failure instead of an endless
        // loop.
        for (int i = 0; i < 60 && refreshes == before; ++i) Step();
        ASSERT_EQ(refreshes, before + 1);
    }

    ScrollviewTemplate* sample = nullptr;
};

TEST_F(ScrollviewTemplateTest, EndsARefreshTwoSecondsOfRealTimeLater) {
    PullToRefresh();
    const double started = engine::Time::RealtimeSinceStartup();
    while (handler->IsRefreshing() && engine::Time::RealtimeSinceStartup() - started < 3) Step();
    EXPECT_FALSE(handler->IsRefreshing());
    EXPECT_FALSE(refreshingUI->ActiveSelf());
    const double waited = engine::Time::RealtimeSinceStartup() - started;
    // The lower bound catches an early end; the upper one leaves 0.05 s for the frame in which the
    // wait runs out.
    EXPECT_GE(waited, ScrollviewTemplate::kRefreshSeconds);
    EXPECT_LT(waited, ScrollviewTemplate::kRefreshSeconds + 0.05);
}

TEST_F(ScrollviewTemplateTest, TheWaitIgnoresTheTimeScale) {
    // With the scale at 0 a wait on game time would never finish.
    engine::Time::SetTimeScale(0);
    PullToRefresh();
    Seconds(2.1);
    EXPECT_FALSE(handler->IsRefreshing());
    engine::Time::SetTimeScale(1);
}

TEST_F(ScrollviewTemplateTest, DisabledItNoLongerEndsRefreshes) {
    int sceneWired = 0;
    handler->OnRefresh().Add([&] { ++sceneWired; });
    sample->SetEnabled(false);
    PullToRefresh();
    Seconds(3);
    EXPECT_TRUE(handler->IsRefreshing());
    EXPECT_EQ(sceneWired, 1) << "what else listens to the handler stays";

    // The disabled sample left this refresh open, so the test ends it and gives the list a second
    // to spring back before pulling again.
    handler->OnEndRefreshing();
    Seconds(1);
    sample->SetEnabled(true);
    PullToRefresh();
    Seconds(2.1);
    EXPECT_FALSE(handler->IsRefreshing());
}

TEST_F(ScrollviewTemplateTest, OnRefreshCallbackLogs) {
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    sample->OnRefreshCallback();
    engine::Log::SetAppLogEnabled(false);
    EXPECT_TRUE(log.Contains("OnRefresh called."));
}

}  // namespace
