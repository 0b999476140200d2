/*
 * Checks the application service of a test world: pausing and resuming, the quit request with its
 * exit code, and the settings a game stores there. The tests reach the service through app() and
 * compare what it reports, or what a HookRecorder wrote into a journal, with what was set just
 * before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Application;

class ApplicationTest : public testsupport::WorldTest {
protected:
    Application& app() { return world.Service<Application>(); }
};

TEST_F(ApplicationTest, PauseAndResumeReachEveryActiveComponentOnce) {
    std::vector<std::string> journal;
    auto* on = engine::GameObject::Create("on");
    on->AddComponent<testsupport::HookRecorder>(journal, "on")->recordUpdates = false;
    auto* off = engine::GameObject::Create("off");
    off->AddComponent<testsupport::HookRecorder>(journal, "off");
    off->SetActive(false);
    // Creating the objects may already have written hooks, so the journal is emptied to leave just
    // what the pause calls add.
    journal.clear();

    app().SetPaused(true);
    // Setting the state it already has must not run the hooks again: two pauses and one resume
    // give one on.Pause and one on.Resume.
    app().SetPaused(true);
    EXPECT_TRUE(app().IsPaused());
    app().SetPaused(false);
    EXPECT_THAT(journal, testing::ElementsAre("on.Pause", "on.Resume"));
}

TEST_F(ApplicationTest, TheFirstQuitRequestDecidesTheExitCode) {
    EXPECT_FALSE(app().QuitRequested());
    app().Quit(4);
    app().Quit(0);
    EXPECT_TRUE(app().QuitRequested());
    EXPECT_EQ(app().QuitCode(), 4);
}

TEST_F(ApplicationTest, IdentityAndDeviceSwitchesAreKeptAsSet) {
    EXPECT_EQ(Application::Current(), &app());
    app().SetPackageId("com.brelmor.merrowin");
    app().SetVersion("1.19");
    app().SetPersistentDataPath("/tmp/merrowin-data");
    app().SetRunInBackground(true);
    app().SetMultiTouchEnabled(false);
    app().SetSleepTimeout(Application::kNeverSleep);
    app().SetTargetFrameRate(30);
    EXPECT_EQ(app().PackageId(), "com.brelmor.merrowin");
    EXPECT_EQ(app().Version(), "1.19");
    EXPECT_EQ(app().PersistentDataPath(), "/tmp/merrowin-data");
    EXPECT_TRUE(app().RunInBackground());
    EXPECT_FALSE(app().MultiTouchEnabled());
    EXPECT_EQ(app().SleepTimeout(), Application::kNeverSleep);
    EXPECT_EQ(world.GetClock().TargetFrameRate(), 30) << "the frame rate target is the clock's";
}

}  // namespace
