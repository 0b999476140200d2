// The small device stand-ins: vibration, device id, clipboard, runtime permissions.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DeviceId.h"
#include "platform/support/PersistentId.h"
#include "platform/device/RuntimePermissions.h"
#include "platform/device/Vibration.h"

namespace {

// Services built on the same TempDir act as one install, and those built on a second TempDir as
// another. The folder outlives the services inside a test, so a rebuilt service finds the files of
// the one before.
class DeviceServicesTest : public testsupport::WorldTest {
protected:
    platform::PlatformSettings Settings(const testsupport::TempDir& folder) {
        platform::PlatformSettings settings;
        settings.dataFolder = folder.Path();
        return settings;
    }
    testsupport::TempDir data;
};

TEST_F(DeviceServicesTest, VibrationRecordsEveryCall) {
    platform::Vibration vibration(world);
    vibration.Vibrate();
    vibration.VibrateFor(40);
    vibration.Cancel();
    // Calls are kept in the order they were made, so index 0 is the plain Vibrate, 1 the timed one
    // with its 40 ms, and 2 the Cancel.
    const auto& calls = vibration.Calls().Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].method, "VibrateFor");
    EXPECT_EQ(calls[1].args["ms"], 40);
    EXPECT_EQ(calls[2].method, "Cancel");
}

TEST_F(DeviceServicesTest, TheDeviceIdIsRandomMadeOnceAndKeptPerInstall) {
    std::string first;
    {
        // The first DeviceId is destroyed before the next is built, so an equal value afterwards
        // must have been read back from the folder.
        platform::DeviceId id(world, Settings(data));
        first = id.Value();
        EXPECT_TRUE(platform::PersistentId::IsWellFormed(first));
        EXPECT_EQ(id.Value(), first);
    }
    platform::DeviceId again(world, Settings(data));
    EXPECT_EQ(again.Value(), first);
    testsupport::TempDir otherInstall;
    platform::DeviceId other(world, Settings(otherInstall));
    EXPECT_NE(other.Value(), first);
}

TEST_F(DeviceServicesTest, ADamagedDeviceIdFileIsReplaced) {
    std::filesystem::create_directories(data.Path() / "platform");
    // The planted text is not a well-formed id, so it must be replaced instead of being returned
    // as the device's id.
    std::ofstream(data.Path() / "platform" / "device_id") << "../../etc/machine-id";
    testsupport::LogCapture log;
    platform::DeviceId id(world, Settings(data));
    EXPECT_TRUE(platform::PersistentId::IsWellFormed(id.Value()));
    EXPECT_TRUE(log.Contains("device_id"));
    // A second object has to read the same value, which proves that the replacement was written to
    // disk and not just held in memory.
    platform::DeviceId again(world, Settings(data));
    EXPECT_EQ(again.Value(), id.Value());
}

TEST_F(DeviceServicesTest, WithoutAVideoSubsystemTheClipboardIsKeptInProcess) {
    platform::Clipboard clipboard(world);
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("ABC-123");
    EXPECT_EQ(clipboard.GetText(), "ABC-123");
    EXPECT_EQ(clipboard.Calls().Count("SetText"), 1u);
    // Reads are recorded too, including the first one that found nothing.
    EXPECT_EQ(clipboard.Calls().Count("GetText"), 2u);
}

TEST_F(DeviceServicesTest, PermissionsAreGrantedUnlessScriptedAndRequestsAnswerLater) {
    platform::RuntimePermissions permissions(world);
    // Scripting affects the named permission alone; the storage permission is left unscripted and
    // takes the default, granted.
    permissions.Script("android.permission.RECORD_AUDIO", false);
    EXPECT_TRUE(permissions.HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_FALSE(permissions.HasPermission("android.permission.RECORD_AUDIO"));
    std::optional<bool> storage, microphone;
    permissions.RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE", [&](bool g) { storage = g; });
    permissions.RequestPermission("android.permission.RECORD_AUDIO", [&](bool g) { microphone = g; });
    EXPECT_FALSE(storage);
    Step();
    // An empty optional equals neither true nor false, so these two comparisons also fail if an
    // answer did not arrive.
    EXPECT_EQ(storage, true);
    EXPECT_EQ(microphone, false);
    EXPECT_EQ(permissions.Calls().Count("RequestPermission"), 2u);
}

TEST_F(DeviceServicesTest, TheMicrophoneSwitchSetsHowThePermissionStandsAndWhatTheDialogAnswers) {
    using Answer = platform::RuntimePermissions::Answer;
    // The fields before and after are what HasPermission reports on either side of the request.
    // For "ask" they go from false to true because the dialog grants it, while "denied" stays
    // false throughout.
    struct Case {
        const char* name;
        bool before;
        Answer answer;
        bool after;
    };
    const Case cases[] = {
        {"granted", true, Answer::Granted, true},
        {"ask", false, Answer::Granted, true},
        {"denied", false, Answer::Denied, false},
        {"never-ask", false, Answer::DeniedAndDontAskAgain, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own object, because a request can change how the permission stands
        // and would otherwise affect the next case.
        platform::RuntimePermissions permissions(world);
        const auto stance = platform::RuntimePermissions::StanceNamed(c.name);
        ASSERT_TRUE(stance) << c.name;
        permissions.Script(platform::RuntimePermissions::kMicrophone, *stance);
        EXPECT_EQ(permissions.HasPermission(platform::RuntimePermissions::kMicrophone), c.before) << c.name;
        std::optional<Answer> answer;
        permissions.RequestPermissionAnswer(platform::RuntimePermissions::kMicrophone, [&](Answer a) { answer = a; });
        Step();
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(permissions.HasPermission(platform::RuntimePermissions::kMicrophone), c.after) << c.name;
    }
    // An unknown name gives an empty result and not a default stance, so a mistyped switch can be
    // noticed.
    EXPECT_FALSE(platform::RuntimePermissions::StanceNamed("maybe"));
}

}  // namespace
