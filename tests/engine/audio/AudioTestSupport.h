#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MemorySink.h"
#include "engine/core/World.h"

namespace audiotest {

inline std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(MERROWIN_AUDIO_TEST_DATA) / name;
}

// The world's mix, kept in memory from the moment the sink is attached. Device output is off so the
// signal only goes where the test reads it.
inline std::shared_ptr<engine::MemorySink> Capture(engine::World& world) {
    auto sink = std::make_shared<engine::MemorySink>();
    auto& audio = world.Service<engine::AudioSystem>();
    audio.SetDeviceOutput(false);
    audio.AddSink(sink);
    return sink;
}

// The value the generated tone has `frame` frames after it started.
inline float ToneSample(double frequency, long long frame, int rate, float amplitude = 0.5f) {
    return static_cast<float>(amplitude *
                              std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(frame) / rate));
}

}  // namespace audiotest
