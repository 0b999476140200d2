/*
 * Captures through SDL's own queue instead of a callback: Open starts the device, Read drains what
 * has gathered, and Close undoes as much of Open as succeeded.
 */
#include "SdlMicrophone.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {

SdlMicrophone::~SdlMicrophone() { Close(); }

bool SdlMicrophone::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so that Close gives the subsystem back even when no device
    // opens.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        error = std::string("no microphone: ") + SDL_GetError();
        Close();
        return false;
    }
    // SDL opens devices paused; without this call nothing would be queued.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

int SdlMicrophone::Read(std::int16_t* out, int max) {
    if (device_ == 0) return kEndOfStream;
    const Uint32 bytes = SDL_DequeueAudio(device_, out, static_cast<Uint32>(max) * sizeof(std::int16_t));
    // An empty queue returns 0, and the sleep keeps a polling caller from spinning.
    if (bytes == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return static_cast<int>(bytes / sizeof(std::int16_t));
}

void SdlMicrophone::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

}  // namespace engine
