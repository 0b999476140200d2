/*
 * Streams float stereo samples to disk as 16-bit PCM behind a fixed 44-byte header. Create opens
 * the file and writes the header with a data length of zero, Write converts samples and counts
 * frames, and PatchSizes goes back to fill in the two length fields from that count. Flush and
 * Close both patch, and the destructor closes. After a failed write, Write and Flush do nothing
 * and Close leaves the header as last patched.
 */
#include "WavCaptureSink.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
// Both offsets follow from the field order in WriteHeader and must change with it.
constexpr std::streamoff kRiffSizeOffset = 4;
constexpr std::streamoff kDataSizeOffset = 40;
constexpr std::uint32_t kHeaderBytes = 44;

// Least significant byte first, whatever the host's byte order: 44100 (0xAC44) in four bytes goes
// out as 44 AC 00 00.
void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::unique_ptr<WavCaptureSink> WavCaptureSink::Create(const std::filesystem::path& file, int sampleRate) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("audio: cannot create the capture file '" + file.string() + "'");
        return nullptr;
    }
    std::unique_ptr<WavCaptureSink> sink(new WavCaptureSink(file, std::move(out)));
    sink->WriteHeader(sampleRate);
    return sink;
}

WavCaptureSink::WavCaptureSink(std::filesystem::path file, std::ofstream out)
    : path_(std::move(file)), out_(std::move(out)) {}

WavCaptureSink::~WavCaptureSink() { Close(); }

void WavCaptureSink::WriteHeader(int sampleRate) {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    out_.write("RIFF", 4);
    // The RIFF length leaves out its own tag and itself, so a file without samples says 36.
    PutLittle(out_, kHeaderBytes - 8, 4);
    out_.write("WAVEfmt ", 8);
    PutLittle(out_, 16, 4);  // format block size
    PutLittle(out_, 1, 2);   // integer PCM
    PutLittle(out_, kChannels, 2);
    PutLittle(out_, rate, 4);
    PutLittle(out_, rate * kChannels * kBytesPerSample, 4);
    PutLittle(out_, kChannels * kBytesPerSample, 2);
    PutLittle(out_, 8 * kBytesPerSample, 2);
    out_.write("data", 4);
    PutLittle(out_, 0, 4);
}

void WavCaptureSink::Write(std::span<const float> stereo) {
    if (!out_.is_open() || failed_) return;
    std::vector<char> bytes(stereo.size() * kBytesPerSample);
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        const float clamped = std::clamp(stereo[i], -1.0f, 1.0f);
        // The clamp keeps the product within ±32767, so it fits 16 bits; -1.0 becomes -32767,
        // written as 01 80.
        const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f)));
        bytes[i * 2] = static_cast<char>(value & 0xFF);
        bytes[i * 2 + 1] = static_cast<char>(value >> 8);
    }
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) {
        failed_ = true;
        Log::Error("audio: cannot write the capture file '" + path_.string() + "'; capture stopped");
        return;
    }
    frames_ += static_cast<long long>(stereo.size() / kChannels);
}

void WavCaptureSink::PatchSizes() {
    const auto data = static_cast<std::uint32_t>(frames_ * kChannels * kBytesPerSample);
    // The old position is restored afterwards, so the next Write appends samples and does not
    // overwrite the header.
    const std::streampos end = out_.tellp();
    out_.seekp(kRiffSizeOffset);
    PutLittle(out_, kHeaderBytes - 8 + data, 4);
    out_.seekp(kDataSizeOffset);
    PutLittle(out_, data, 4);
    out_.seekp(end);
}

void WavCaptureSink::Flush() {
    if (!out_.is_open() || failed_) return;
    PatchSizes();
    out_.flush();
}

void WavCaptureSink::Close() {
    if (!out_.is_open()) return;
    if (!failed_) PatchSizes();
    out_.close();
}

}  // namespace engine
