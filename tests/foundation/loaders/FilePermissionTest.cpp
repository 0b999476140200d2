/*
 * Checks that FilePermission asks for storage access once its object runs and logs the answer,
 * whether granted or denied.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/loaders/FilePermission.h"
#include "platform/Platform.h"

namespace {

class FilePermissionTest : public testsupport::WorldTest {
public:
    // The data folder and the app log are set up before a component exists, so the request and its
    // answer are captured.
    FilePermissionTest() {
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        world.Service<platform::Platform>().Configure(settings);
        engine::Log::SetAppLogEnabled(true);
    }
    ~FilePermissionTest() override { engine::Log::SetAppLogEnabled(false); }

    testsupport::TempDir dataDir;
    testsupport::LogCapture log;
};

TEST_F(FilePermissionTest, LogsTheAnswerToTheStorageRequest) {
    engine::GameObject::Create("granted")->AddComponent<FilePermission>();
    Step(3);
    EXPECT_TRUE(log.Contains("We have permission to access external storage!"));

    log.Clear();
    // The scripted denial must be in place before the component is added, and the log cleared, or
    // the first answer would still be found.
    world.Service<platform::Platform>().Get<platform::RuntimePermissions>().Script(FilePermission::kPermission, false);
    engine::GameObject::Create("denied")->AddComponent<FilePermission>();
    Step(3);
    EXPECT_TRUE(log.Contains("Permission state: Denied"));
    EXPECT_FALSE(log.Contains("We have permission"));
}

}  // namespace
