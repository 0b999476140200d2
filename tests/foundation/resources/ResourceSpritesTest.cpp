/*
 * Checks that ResourceSprites finds pictures below the resource folder by a path without
 * extension, returns the same sprite for a repeated path and gives nothing for a path it cannot or
 * must not serve. An environment variable points it to a folder one level inside a temporary
 * directory, which leaves room for a real picture outside that folder.
 */
#include "foundation/resources/ResourceSprites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/render/ImageCodec.h"

namespace {

class ResourceSpritesTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // Has to be set before the first Load() of a test, since it tells the loader where to
        // look.
        setenv("MERROWIN_RESOURCES", (outside.Path() / "res").c_str(), 1);
        std::filesystem::create_directories(Root() / "Popups");
        WritePng(Root() / "Popups" / "Star.png", 6, 4);
        // Lies beside the resource folder, so only a path that escapes it could reach it.
        WritePng(outside.Path() / "Secret.png", 2, 2);
    }
    // The variable belongs to the whole process and would otherwise still name this test's
    // temporary folder in the next one.
    void TearDown() override { unsetenv("MERROWIN_RESOURCES"); }

    std::filesystem::path Root() const { return outside.Path() / "res"; }
    static void WritePng(const std::filesystem::path& file, int width, int height) {
        // Width and height differ in the pictures written by SetUp() for Star, so a mix-up of the
        // two would show.
        auto texture = engine::Texture::Create(width, height);
        texture->Fill({255, 0, 0, 255});
        ASSERT_TRUE(engine::ImageCodec::SavePng(*texture, file));
    }

    testsupport::TempDir outside;
};

TEST_F(ResourceSpritesTest, LoadsAPictureByPathOnceNamedAfterItsFile) {
    const auto sprite = ResourceSprites::Load("Popups/Star");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "Star");
    EXPECT_EQ(sprite->GetTexture()->Width(), 6);
    EXPECT_EQ(sprite->GetTexture()->Height(), 4);
    // The second call returns the very same sprite, not an equal one loaded again.
    EXPECT_EQ(ResourceSprites::Load("Popups/Star"), sprite);
}

TEST_F(ResourceSpritesTest, FallsBackToAJpeg) {
    auto texture = engine::Texture::Create(8, 8);
    texture->Fill({0, 0, 255, 255});
    const auto jpg = engine::ImageCodec::EncodeJpg(*texture);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(Root() / "Photo.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
    const auto sprite = ResourceSprites::Load("Photo");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 8);
}

TEST_F(ResourceSpritesTest, MissingDamagedOrEscapingPathsGiveNothing) {
    std::ofstream(Root() / "Broken.png") << "not a picture";
    // "Popups" is a folder and "Broken" exists but does not decode. "../Secret" and
    // "Popups/../../Secret" both lead to a picture that is really there, so only a refusal
    // explains an empty result. An absolute path matters because joining it to a root with
    // std::filesystem discards the root.
    for (const char* path : {"", "Popups/None", "Popups", "Broken", "../Secret", "Popups/../../Secret", "%2e%2e/Secret",
                             "/etc/hostname"}) {
        EXPECT_FALSE(ResourceSprites::Load(path)) << path;
    }
}

}  // namespace
