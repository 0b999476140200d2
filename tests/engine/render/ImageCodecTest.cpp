/*
 * Checks that images survive encoding and decoding, and that bad input is reported without being
 * fatal. Damaged or missing data must give a null texture and exactly one log line, while good
 * data must come back with the same pixels, under a name taken from the file.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestHelpers.h"
#include "TempDir.h"

namespace engine {
namespace {

struct BadImageCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

TEST(ImageCodecTest, DamagedBytesGiveNothingAndOneLogLine) {
    // The truncated case begins like a PNG and then breaks off, so looking at the opening bytes
    // alone would not reject it.
    const std::vector<BadImageCase> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H'}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the line count from adding up across cases.
        rendertest::LogCapture log;
        EXPECT_EQ(ImageCodec::Decode(c.bytes, c.name), nullptr) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
    }
}

TEST(ImageCodecTest, MissingOrDamagedFilesGiveNothingAndOneLogLine) {
    testsupport::TempDir dir;
    const auto damaged = dir.Path() / "broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is loaded.
    std::ofstream(damaged) << "not an image";
    for (const auto& path : {dir.Path() / "absent.png", damaged}) {
        rendertest::LogCapture log;
        EXPECT_EQ(ImageCodec::LoadFile(path), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path.filename().string()), std::string::npos);
    }
}

TEST(ImageCodecTest, SavedPngLoadsBackUnderItsBaseName) {
    testsupport::TempDir dir;
    Texture texture(3, 3, "x");
    texture.Fill(Color32(1, 2, 3, 255));
    ASSERT_TRUE(ImageCodec::SavePng(texture, dir.Path() / "tile.png"));
    const auto loaded = ImageCodec::LoadFile(dir.Path() / "tile.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "tile");
    EXPECT_EQ(loaded->GetPixel32(2, 2), Color32(1, 2, 3, 255));
    // No partly written file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "tile.png.part"));
}

TEST(ImageCodecTest, DecodeIntoKeepsTheTextureButTakesTheNewSize) {
    Texture source(5, 4, "src");
    source.Fill(Color32(9, 9, 9, 255));
    const auto png = ImageCodec::EncodePng(source);
    Texture target(1, 1, "target");
    // The id is noted beforehand to show that decoding refills the same texture, growing it from
    // 1x1 to 5x4, and does not swap in another.
    const auto id = target.Id();
    ASSERT_TRUE(ImageCodec::DecodeInto(target, png));
    EXPECT_EQ(target.Id(), id);
    EXPECT_EQ(target.Width(), 5);
    EXPECT_EQ(target.Height(), 4);
}

}  // namespace
}  // namespace engine
