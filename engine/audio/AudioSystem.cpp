/*
 * Advances one world's mixer to the clock's unscaled time in the input phase and hands each mixed
 * block to the registered sinks. The device output and the WAV capture are ordinary sinks in the
 * same list, with an extra pointer kept so they can be switched off.
 */
#include "AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "AudioDevice.h"
#include "DeviceSink.h"
#include "engine/core/World.h"

namespace engine {
namespace {
int OpenDeviceRate() {
    AudioDevice& device = AudioDevice::Get();
    device.Open();
    return device.SampleRate();
}
}  // namespace

// Counting starts at the world's current time, so a system made late does not mix the time already
// past. The mixer is declared before the counter, which needs its rate.
AudioSystem::AudioSystem(World& world)
    : world_(world),
      mixer_(OpenDeviceRate()),
      hook_(world.AddPhaseHook(FramePhase::Input, [this] { MixUpToNow(); })),
      mixedFrames_(std::llround(world.GetClock().UnscaledTime() * mixer_.SampleRate())) {
    SetDeviceOutput(true);
}

AudioSystem::~AudioSystem() {
    // The hook captures this object, so it must be gone before the members are.
    world_.RemovePhaseHook(hook_);
    StopCapture();
}

void AudioSystem::MixUpToNow() {
    // Rounding the total time, not each frame's share, keeps errors from adding up: at 48000 Hz
    // and 144 frames a second the blocks are 333, 334 and 333 frames, exactly 1000 together.
    const long long target = std::llround(world_.GetClock().UnscaledTime() * mixer_.SampleRate());
    const long long frames = target - mixedFrames_;
    if (frames <= 0) return;
    block_.resize(static_cast<std::size_t>(frames) * 2);
    mixer_.Render(block_);
    mixedFrames_ = target;
    // A sink may remove itself while writing.
    const auto sinks = sinks_;
    for (const auto& sink : sinks) sink->Write(block_);
}

void AudioSystem::AddSink(std::shared_ptr<AudioSink> sink) {
    // A sink listed twice would get every block twice.
    if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(std::move(sink));
}

void AudioSystem::RemoveSink(const std::shared_ptr<AudioSink>& sink) { std::erase(sinks_, sink); }

bool AudioSystem::StartCapture(const std::filesystem::path& file) {
    // A running capture ends even if the new file then cannot be created.
    StopCapture();
    std::shared_ptr<WavCaptureSink> capture = WavCaptureSink::Create(file, mixer_.SampleRate());
    if (!capture) return false;
    capture_ = capture;
    AddSink(capture_);
    return true;
}

void AudioSystem::StopCapture() {
    if (!capture_) return;
    RemoveSink(capture_);
    capture_->Close();
    capture_.reset();
}

void AudioSystem::SetDeviceOutput(bool enabled) {
    if (enabled && !deviceSink_) {
        deviceSink_ = std::make_shared<DeviceSink>();
        AddSink(deviceSink_);
    } else if (!enabled && deviceSink_) {
        RemoveSink(deviceSink_);
        deviceSink_.reset();
    }
}

}  // namespace engine
