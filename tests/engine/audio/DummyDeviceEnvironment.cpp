#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"

namespace {

// Every test here runs as a headless run does: on SDL's dummy sound driver, opened before the first
// test, so no test sees the device's own start-up messages.
class DummyDeviceEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        engine::AudioDevice::Get().SetDriver("dummy");
        ASSERT_TRUE(engine::AudioDevice::Get().Open());
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DummyDeviceEnvironment);

}  // namespace
