/*
 * Decodes the whole file at the first successful Open and keeps the samples, so later Opens only
 * reset the position and the start time. Read works out from the time since Open how many samples
 * are due and hands out those not yet read, so a late caller catches up without losing sound.
 */
#include "WavMicrophone.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace engine {

WavMicrophone::WavMicrophone(std::filesystem::path file, double pace) : file_(std::move(file)), pace_(pace) {}

std::vector<std::int16_t> WavMicrophone::Load(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        error = file.string() + " is not a readable WAV file: " + SDL_GetError();
        return {};
    }
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kSampleRate) < 0) {
        error = file.string() + ": its sound format cannot be converted: " + SDL_GetError();
        SDL_FreeWAV(buffer);
        return {};
    }
    // SDL converts in place and may need `len_mult` times the input length while it works, so the
    // buffer is sized for that and not for the result.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        error = file.string() + ": conversion failed: " + SDL_GetError();
        return {};
    }
    // `len_cvt` is filled in by the conversion; a file already in the wanted format keeps its
    // loaded length.
    const int bytes = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    if (samples.empty()) error = file.string() + " holds no sound";
    return samples;
}

bool WavMicrophone::Open(std::string& error) {
    if (!loaded_) {
        samples_ = Load(file_, error);
        // A failed or empty load leaves this false, so the next Open tries the file again.
        loaded_ = !samples_.empty();
        if (!loaded_) return false;
    }
    position_ = 0;
    openedAt_ = std::chrono::steady_clock::now();
    return true;
}

int WavMicrophone::Read(std::int16_t* out, int max) {
    if (position_ >= samples_.size()) return kEndOfStream;
    std::size_t due = samples_.size();
    if (pace_ > 0) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - openedAt_).count();
        // At pace 1 and 16 kHz, 0.25 s after Open 4000 samples are due; with 3800 already read,
        // this call gives at most 200.
        due = std::min(due, static_cast<std::size_t>(elapsed * pace_ * kSampleRate));
        if (due <= position_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return 0;
        }
    }
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(max), due - position_);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position_), count, out);
    position_ += count;
    return static_cast<int>(count);
}

}  // namespace engine
