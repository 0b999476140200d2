/*
 * Turns a JSON list into MP4 videos and PNG pictures. Make sends each entry to MakeVideo or
 * MakePicture and goes on after a failed one, collecting messages in errors_. MakeVideo looks in
 * the cache under CacheName and calls Encode only when nothing is there; Encode writes the tune
 * and the spoken lyrics to a work folder, then pipes raw frames from Paint into ffmpeg. Paint
 * draws from the entry, a time and a lyric number, so the same code serves video frames and
 * thumbnails.
 */
#include "SampleVideoMaker.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

#include "FrameCanvas.h"
#include "VoiceSynthesiser.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/InstrumentSynth.h"
#include "engine/core/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Part of every cache name: a change to how videos are painted or encoded makes them all again.
constexpr const char* kRecipe = "sample-video-1 libx264 veryfast crf30 g25 aac64k 640x360@25";

// Takes only the form #rrggbb. The length test refuses what sscanf alone would accept, such as
// #5aaaf0ff, and a missing or malformed value becomes the fallback without an error.
engine::Color32 Hex(const json& value, engine::Color32 fallback) {
    if (!value.is_string()) return fallback;
    const std::string text = value.get<std::string>();
    unsigned r = 0, g = 0, b = 0;
    if (text.size() != 7 || std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b) != 3) return fallback;
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

// Runs a program directly (no shell), feeding its standard input from `feed`; whether it ended well.
bool RunFeeding(const std::vector<std::string>& arguments, const std::function<bool(int)>& feed) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads the pipe as its standard input. Its copy of the write end has to be closed
    // as well: while any copy stays open the child never sees the end of its input.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn returns. With no shell between, brackets and semicolons in the filter need no quoting.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    if (spawned != 0) {
        close(pipeEnds[1]);
        return false;
    }
    const bool fed = feed(pipeEnds[1]);
    // Closing the write end tells the child its input is over, so it must come before waitpid, or
    // each side would wait for the other. The wait also follows a failed feed, so the child is
    // still collected.
    close(pipeEnds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    return fed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// write may take fewer bytes than offered, so the loop moves on by what was taken. A full frame is
// 640 x 360 x 3 = 691200 bytes.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The canvas as a texture (rows from the bottom) for the PNG encoder.
std::shared_ptr<engine::Texture> ToTexture(const FrameCanvas& canvas) {
    auto texture = engine::Texture::Create(canvas.Width(), canvas.Height());
    auto pixels = texture->MutablePixels();
    const auto& rgb = canvas.Bytes();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // Texture row y is canvas row Height - 1 - y: at a height of 360, row 0 takes canvas
            // row 359. Without the flip the PNG would be upside down.
            const std::size_t from = (static_cast<std::size_t>(canvas.Height() - 1 - y) * canvas.Width() + x) * 3;
            pixels[static_cast<std::size_t>(y) * canvas.Width() + x] = {rgb[from], rgb[from + 1], rgb[from + 2], 255};
        }
    }
    return texture;
}

}  // namespace

SampleVideoMaker::SampleVideoMaker(fs::path cache, fs::path voiceCache)
    : cache_(std::move(cache)), voiceCache_(std::move(voiceCache)) {}

bool SampleVideoMaker::Fail(std::string error) {
    errors_.push_back(std::move(error));
    return false;
}

// nlohmann::json keeps object keys sorted, so reordering members in the list leaves the name
// alone, while changing a value, even File or Thumbnail, means a new encode.
std::string SampleVideoMaker::CacheName(const json& video) {
    // FNV-1a: stable across compilers and runs, unlike std::hash.
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : std::string(kRecipe) + video.dump()) {
        // char may be signed: without the cast a byte above 127, as in an emoji's UTF-8, would be
        // sign-extended and the name would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.mp4", static_cast<unsigned long long>(hash));
    return name;
}

bool SampleVideoMaker::Make(const fs::path& list, const fs::path& out) {
    errors_.clear();
    std::ifstream in(list);
    // With exceptions off, a syntax error and the empty input of a file that did not open both
    // come back as a discarded value.
    const json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Fail(list.string() + ": not a JSON object");
    engine::World world;
    // Paint and MakePicture draw through ArtKit::Current(), so the kit is set up before both loops
    // and the world outlives them.
    world.Service<engine::ArtKit>();
    for (const auto& video : root.value("Videos", json::array())) MakeVideo(video, out);
    for (const auto& picture : root.value("Pictures", json::array())) MakePicture(picture, out);
    return errors_.empty();
}

void SampleVideoMaker::Paint(FrameCanvas& canvas, const json& video, double seconds, int lyric) {
    // Sizes and movements are meant for a canvas 640 wide. The thumbnail's 320 gives a scale of
    // 0.5, so the layout stays the same at half the size.
    const float scale = static_cast<float>(canvas.Width()) / kWidth;
    const auto sky = video.value("Sky", json::array());
    canvas.Gradient(Hex(sky.size() > 0 ? sky[0] : json(), {90, 170, 240, 255}),
                    Hex(sky.size() > 1 ? sky[1] : json(), {200, 235, 255, 255}));
    const auto hills = Hex(video.value("Hills", json()), {110, 190, 90, 255});
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // Both hills are discs centred below the picture with only their tops showing: 1.45 - 0.75 and
    // 1.5 - 0.8 each put the crest at 0.7 of the height, row 252 of 360.
    canvas.Disc(w * 0.2f, h * 1.45f, h * 0.75f, hills);
    canvas.Disc(w * 0.75f, h * 1.5f, h * 0.8f,
                {static_cast<std::uint8_t>(hills.r * 0.85f), static_cast<std::uint8_t>(hills.g * 0.85f),
                 static_cast<std::uint8_t>(hills.b * 0.85f), 255});
    const double length = video.value("Seconds", 12.0);
    const float t = static_cast<float>(seconds);
    int index = 0;
    for (const auto& picture : video.value("Pictures", json::array())) {
        const int size = picture.value("Size", 140);
        auto sprite = engine::ArtKit::Current().Emoji(picture.value("Emoji", std::string("⭐")), size);
        if (!sprite) continue;
        float x = picture.value("X", 0.5f) * w;
        float y = picture.value("Y", 0.5f) * h;
        float grow = 1.0f;
        // Shifts each picture along its wave so that those with the same motion do not move in
        // step. A picture skipped for want of a drawing does not advance index.
        const float phase = static_cast<float>(index) * 1.7f;
        const std::string motion = picture.value("Motion", std::string("float"));
        if (motion == "bounce") {
            y -= std::abs(std::sin(t * 3.0f + phase)) * 40.0f * scale;
        } else if (motion == "cross") {
            // One crossing lasts the whole video. travel runs from 0 up to 1 and is spread over
            // -0.2 to 1.2 of the width, so the jump back happens out of sight: at 640 the centre
            // leaves at 768 and returns at -128, which hides drawings up to 256 wide. X 0.5 starts
            // at 0.5 * 1.4 - 0.2 = 0.5, the middle.
            const float travel = std::fmod(t / static_cast<float>(length) + picture.value("X", 0.5f), 1.0f);
            x = (travel * 1.4f - 0.2f) * w;
            y += std::sin(t * 6.0f + phase) * 4.0f * scale;
        } else if (motion == "pulse") {
            grow = 1.0f + 0.12f * std::sin(t * 4.0f + phase);
        } else {
            x += std::sin(t * 1.3f + phase) * 30.0f * scale;
            y += std::sin(t * 2.1f + phase) * 14.0f * scale;
        }
        canvas.Draw(*sprite, x, y, grow * scale);
        ++index;
    }
    const auto lyrics = video.value("Lyrics", json::array());
    if (lyric >= 0 && lyric < static_cast<int>(lyrics.size())) {
        engine::TextStyle style;
        style.pixelSize = 34;
        style.outlineWidth = 3;
        auto text = engine::ArtKit::Current().Text(lyrics[lyric].value("Text", std::string()), style);
        // These are fixed pixels, not scaled, as only full-size frames have captions. At a height
        // of 360 the band runs from 296 to 352 and the text is centred at 324, its middle.
        canvas.Shade(canvas.Height() - 64, canvas.Height() - 8, 0.35f);
        if (text) canvas.Draw(*text, w / 2, h - 36, 1.0f);
    }
    // In and out of black over half a second.
    const double edge = std::min(seconds, length - seconds);
    // At 0 seconds the frame is wholly black; at 0.25 the amount is 1 - 0.25 / 0.5 = 0.5. The max
    // keeps it from passing 1 when `seconds` lies beyond the length.
    if (edge < 0.5) canvas.Fade(static_cast<float>(1.0 - std::max(0.0, edge) / 0.5));
}

bool SampleVideoMaker::MakeVideo(const json& video, const fs::path& out) {
    const std::string file = video.value("File", std::string());
    // File is joined to the output folder, so absolute paths and \"..\" are refused. The test
    // looks at the text alone, so a name like a..b.mp4 is refused too.
    if (file.empty() || fs::path(file).is_absolute() || file.find("..") != std::string::npos)
        return Fail("a sample video needs a File inside the tree");
    const fs::path target = out / file;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    const fs::path cached = cache_ / CacheName(video);
    if (!cache_.empty() && fs::is_regular_file(cached, error)) {
        ++fromCache_;
    } else {
        fs::create_directories(cache_, error);
        // ffmpeg picks the container from the ending, so the temporary name must still end in
        // .mp4. The process id keeps two runs on one cache from writing the same file.
        const fs::path partial = cached.string() + "." + std::to_string(getpid()) + ".part.mp4";
        if (!Encode(video, partial)) {
            fs::remove(partial, error);
            return false;
        }
        // One rename, so an interrupted build leaves no half video in the cache.
        fs::rename(partial, cached, error);
        if (error) return Fail(cached.string() + ": " + error.message());
        ++encoded_;
    }
    if (!fs::copy_file(cached, target, fs::copy_options::overwrite_existing, error))
        return Fail(target.string() + ": " + error.message());
    // The thumbnail: the picture a third of the way in, without captions.
    if (const std::string thumbnail = video.value("Thumbnail", std::string()); !thumbnail.empty()) {
        // Painted on every run, cache hit or not. A 12 second video gives its picture at 4
        // seconds, clear of the fades.
        FrameCanvas canvas(kWidth / 2, kHeight / 2);
        Paint(canvas, video, video.value("Seconds", 12.0) / 3, -1);
        fs::create_directories((out / thumbnail).parent_path(), error);
        if (!engine::ImageCodec::SavePng(*ToTexture(canvas), out / thumbnail))
            return Fail((out / thumbnail).string() + ": not written");
    }
    return true;
}

bool SampleVideoMaker::Encode(const json& video, const fs::path& to) {
    const double seconds = std::clamp(video.value("Seconds", 12.0), 1.0, 60.0);
    const fs::path work = to.string() + ".work";
    std::error_code error;
    fs::create_directories(work, error);
    // Removes the work folder on every return. It holds the sound files ffmpeg reads, so it must
    // last until RunFeeding has waited for ffmpeg to end.
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup{work};

    // The tune, exactly as long as the video.
    const auto tune = video.value("Tune", json::object());
    const auto instrument = engine::InstrumentSynth::Program(tune.value("Program", 0));
    const double beat = tune.value("Beat", 0.5);
    std::vector<engine::InstrumentSynth::Note> notes;
    double start = 0.25;
    // The keys repeat until half a second before the end; the inner test can stop a pass part way.
    // A key of 0 or less is a rest that still takes its beat. With 12 seconds and a beat of 0.5,
    // notes start at 0.25, 0.75 and on to 11.25, each 0.45 long.
    while (start < seconds - 0.5) {
        for (int key : tune.value("Keys", std::vector<int>{60, 64, 67, 64})) {
            if (start >= seconds - 0.5) break;
            if (key > 0) notes.push_back({instrument, key, 80, start, beat * 0.9});
            start += beat;
        }
    }
    engine::InstrumentSynth::Options options;
    options.peak = 0.3f;
    options.length = seconds;
    auto clip = engine::InstrumentSynth::Get().Render("tune", notes, options);
    if (!clip || clip->IsEmpty()) return Fail(to.filename().string() + ": the tune could not be rendered");
    const fs::path tuneFile = work / "tune.f32";
    {
        // The samples have no header, so the ffmpeg arguments must state format, rate and
        // channels. Leaving the inner block closes the stream, which writes out its buffer before
        // ffmpeg opens the file.
        std::ofstream raw(tuneFile, std::ios::binary);
        raw.write(reinterpret_cast<const char*>(clip->Samples().data()),
                  static_cast<std::streamsize>(clip->Samples().size_bytes()));
    }

    // ffmpeg numbers its inputs in the order of -i: 0 is the piped frames, 1 the tune, and lyric i
    // becomes i + 2. The filter depends on this order.
    std::vector<std::string> arguments = {"ffmpeg",
                                          "-hide_banner",
                                          "-loglevel",
                                          "error",
                                          "-y",
                                          "-f",
                                          "rawvideo",
                                          "-pix_fmt",
                                          "rgb24",
                                          "-s",
                                          std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                          "-r",
                                          std::to_string(kFramesPerSecond),
                                          "-i",
                                          "pipe:0",
                                          "-f",
                                          "f32le",
                                          "-ar",
                                          std::to_string(clip->SampleRate()),
                                          "-ac",
                                          "2",
                                          "-i",
                                          tuneFile.string()};
    // Every lyric spoken, laid over the tune at its time.
    VoiceSynthesiser voice(voiceCache_);
    const auto lyrics = video.value("Lyrics", json::array());
    std::string filter = "[1:a]volume=1.0[tune]";
    std::string mix = "[tune]";
    for (std::size_t i = 0; i < lyrics.size(); ++i) {
        const fs::path spoken = work / ("line" + std::to_string(i) + ".mp3");
        if (!voice.Speak({spoken.filename().string(), "English", lyrics[i].value("Text", std::string())}, spoken))
            return Fail(to.filename().string() + ": " + voice.Error());
        arguments.insert(arguments.end(), {"-i", spoken.string()});
        // adelay takes milliseconds for each channel: an At of 1.5 becomes 1500|1500. The voice is
        // made stereo first so that both channels exist.
        const int delay = static_cast<int>(lyrics[i].value("At", 0.0) * 1000);
        const std::string label = "[l" + std::to_string(i) + "]";
        filter += ";[" + std::to_string(i + 2) + ":a]aresample=" + std::to_string(clip->SampleRate()) +
                  ",aformat=channel_layouts=stereo,adelay=" + std::to_string(delay) + "|" + std::to_string(delay) +
                  label;
        mix += label;
    }
    // The tune is the first input and duration=first ends the sound with it, cutting speech that
    // runs over. normalize=0 keeps amix from turning the inputs down as lyrics are added.
    filter += ";" + mix + "amix=inputs=" + std::to_string(lyrics.size() + 1) + ":duration=first:normalize=0[a]";
    // kRecipe repeats such settings as text and is not built from them: change one here and
    // kRecipe must change too, or cached videos keep the old form.
    arguments.insert(arguments.end(), {"-filter_complex",
                                       filter,
                                       "-map",
                                       "0:v",
                                       "-map",
                                       "[a]",
                                       "-c:v",
                                       "libx264",
                                       "-preset",
                                       "veryfast",
                                       "-crf",
                                       "30",
                                       "-g",
                                       std::to_string(kFramesPerSecond),
                                       "-pix_fmt",
                                       "yuv420p",
                                       "-threads",
                                       "2",
                                       "-c:a",
                                       "aac",
                                       "-b:a",
                                       "64k",
                                       "-ar",
                                       "44100",
                                       "-t",
                                       std::to_string(seconds),
                                       "-movflags",
                                       "+faststart",
                                       "-map_metadata",
                                       "-1",
                                       to.string()});

    const int frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    const bool ok = RunFeeding(arguments, [&](int fd) {
        FrameCanvas canvas(kWidth, kHeight);
        for (int frame = 0; frame < frames; ++frame) {
            const double now = static_cast<double>(frame) / kFramesPerSecond;
            int lyric = -1;
            // The last entry in list order whose At has passed wins, so Lyrics must be listed by
            // time. With At 1 and 4, second 0.5 has no caption, second 3 shows the first and
            // second 5 the other.
            for (std::size_t i = 0; i < lyrics.size(); ++i) {
                if (lyrics[i].value("At", 0.0) <= now) lyric = static_cast<int>(i);
            }
            Paint(canvas, video, now, lyric);
            if (!WriteAll(fd, canvas.Bytes().data(), canvas.Bytes().size())) return false;
        }
        return true;
    });
    if (!ok) return Fail(to.filename().string() + ": ffmpeg did not encode it (is ffmpeg installed?)");
    return true;
}

bool SampleVideoMaker::MakePicture(const json& picture, const fs::path& out) {
    const std::string file = picture.value("File", std::string());
    if (file.empty() || fs::path(file).is_absolute() || file.find("..") != std::string::npos)
        return Fail("a sample picture needs a File inside the tree");
    const int width = std::clamp(picture.value("Width", 256), 16, 1024);
    const int height = std::clamp(picture.value("Height", 256), 16, 1024);
    const fs::path target = out / file;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // The drawing is asked for at 0.72 of the shorter side, 184 of 256, which leaves a margin
    // inside the pale disc's width of about 215.
    auto sprite = engine::ArtKit::Current().Emoji(picture.value("Emoji", std::string("⭐")),
                                                  static_cast<int>(std::min(width, height) * 0.72));
    if (!sprite) return Fail(file + ": no drawing for its emoji");
    std::shared_ptr<engine::Texture> texture;
    if (picture.contains("Background")) {
        FrameCanvas canvas(width, height);
        const auto colour = Hex(picture["Background"], {120, 180, 240, 255});
        // The sum is held to 255 before the cast; 240 + 60 = 300 would otherwise wrap round to 44.
        canvas.Gradient(colour, {static_cast<std::uint8_t>(std::min(255, colour.r + 60)),
                                 static_cast<std::uint8_t>(std::min(255, colour.g + 60)),
                                 static_cast<std::uint8_t>(std::min(255, colour.b + 60)), 255});
        canvas.Disc(width / 2.0f, height / 2.0f, std::min(width, height) * 0.42f, {255, 255, 255, 90});
        canvas.Draw(*sprite, width / 2.0f, height / 2.0f, 1.0f);
        texture = ToTexture(canvas);
    } else {
        // An icon: the drawing alone on a clear ground.
        texture = engine::Texture::Create(width, height);
        // Only the sprite's own rectangle is read from its texture. Both textures count rows from
        // the bottom, so nothing is flipped, and alpha is copied along with the colour.
        const auto& rect = sprite->TextureRect();
        const auto& source = *sprite->GetTexture();
        const int left = (width - static_cast<int>(rect.width)) / 2;
        const int bottom = (height - static_cast<int>(rect.height)) / 2;
        for (int y = 0; y < static_cast<int>(rect.height); ++y) {
            for (int x = 0; x < static_cast<int>(rect.width); ++x) {
                texture->SetPixel32(left + x, bottom + y,
                                    source.GetPixel32(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y));
            }
        }
    }
    if (!engine::ImageCodec::SavePng(*texture, target)) return Fail(target.string() + ": not written");
    return true;
}
