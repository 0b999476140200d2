// Its own binary: the audio tests' environment opens the device before any test could watch the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "engine/audio/AudioDevice.h"

namespace {

long Threads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

long threadsBeforeOpen = 0;

// Runs after every exit handler registered later, the device's among them.
void CheckAfterTheDeviceClosed() {
    const bool closed = !engine::AudioDevice::Get().IsOpen();
    const bool joined = Threads() == threadsBeforeOpen;
    _exit(closed && joined ? 0 : (closed ? 4 : 3));
}

TEST(AudioDeviceExitTest, TheProcessExitClosesTheDeviceAndJoinsItsThread) {
    EXPECT_EXIT(
        {
            std::atexit(CheckAfterTheDeviceClosed);
            threadsBeforeOpen = Threads();
            engine::AudioDevice::Get().SetDriver("dummy");
            if (!engine::AudioDevice::Get().Open()) _exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
