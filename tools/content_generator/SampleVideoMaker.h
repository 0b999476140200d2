#pragma once

// Makes the sample videos of the bundled content and their pictures from a list (sample_videos.json):
// art-kit pictures moving over a painted sky, a tune rendered with FluidSynth, the lyrics spoken by the
// content generator's voices and shown as captions, encoded by ffmpeg to H.264 + AAC in MP4 (640x360, 25
// frames a second, a key frame every second so streams seek quickly). Each video is kept in a cache
// folder named by a hash of its entry, so a rebuild encodes only what changed. Thumbnails, group pictures
// and icons are PNGs painted the same way.
// Not here: the catalogue that lists them (content/) or copying them into the content tree.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class FrameCanvas;

class SampleVideoMaker {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static constexpr int kFramesPerSecond = 25;

    SampleVideoMaker(std::filesystem::path cache, std::filesystem::path voiceCache);

    // Writes every video and picture of `list` under `out`; false (with Errors()) on any fault.
    bool Make(const std::filesystem::path& list, const std::filesystem::path& out);
    const std::vector<std::string>& Errors() const { return errors_; }
    int Encoded() const { return encoded_; }
    int FromCache() const { return fromCache_; }

    // The cache's name of a video: a hash of its entry and of how videos are made.
    static std::string CacheName(const nlohmann::json& video);

private:
    bool MakeVideo(const nlohmann::json& video, const std::filesystem::path& out);
    bool Encode(const nlohmann::json& video, const std::filesystem::path& to);
    bool MakePicture(const nlohmann::json& picture, const std::filesystem::path& out);
    // The video's picture at `seconds`, without captions when `lyric` is negative.
    void Paint(FrameCanvas& canvas, const nlohmann::json& video, double seconds, int lyric);
    bool Fail(std::string error);

    std::filesystem::path cache_;
    std::filesystem::path voiceCache_;
    std::vector<std::string> errors_;
    int encoded_ = 0;
    int fromCache_ = 0;
};
