/*
 * Checks the remote image variant that shows its picture as a sprite on an Image. It shares the
 * delay in view, the callback and the too-small log line with the RawImage kind, but shows small
 * pictures too, and its SetUrl takes no callback here. Each test builds its image with MakeVariant
 * and reads the sprite back from the Image.
 */
#include "foundation/images/UIRemoteImageTest.h"

#include <gtest/gtest.h>

#include "RemoteImageFixture.h"

namespace {

class UIRemoteImageTestVariantTest : public testsupport::RemoteImageFixture {
public:
    // The fields are filled before the object becomes active, so the URL counts as present from
    // the start and the delay in view applies to it.
    UIRemoteImageTest* MakeVariant(const std::string& name, const std::string& url) {
        return MakeImage<UIRemoteImageTest, engine::Image>(name, [&](UIRemoteImageTest& image) {
            image._imageUrl = url;  // given in the scene
            image.OnPictureLoaded = [this] { ++picturesLoaded; };
        });
    }
    static engine::SpritePtr Shown(UIRemoteImageTest* image) {
        return image->GetComponent<engine::Image>()->GetSprite();
    }

    int picturesLoaded = 0;
};

// The 400-byte picture still logs the too-small line, yet gets a sprite just like the 1,600-byte
// one.
TEST_F(UIRemoteImageTestVariantTest, ShowsEveryPictureAsASpriteEvenOneUnderAThousandBytes) {
    struct Case {
        const char* name;
        int side;
        bool loggedTooSmall;
    };
    constexpr Case kCases[] = {
        {"small.png", kSmallSide, true},
        {"large.png", kLargeSide, false},
    };
    for (const auto& c : kCases) {
        log.Clear();
        picturesLoaded = 0;
        UIRemoteImageTest* image = MakeVariant(c.name, ServePicture(c.name, c.side));
        // These 84 frames, or 1.4 s, end just before the load is due.
        Step(kFramesPerSecond * 14 / 10);
        EXPECT_FALSE(image->downloadedTex) << c.name << ": the scene's URL waits 1.5 s in view too";
        ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; })) << c.name;
        EXPECT_EQ(picturesLoaded, 1) << c.name;
        EXPECT_EQ(log.Contains(RemoteImagePanel::kTooSmallLog), c.loggedTooSmall) << c.name;
        const engine::SpritePtr sprite = Shown(image);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_EQ(sprite->GetTexture(), image->downloadedTex) << c.name;
        EXPECT_EQ(image->image.Get(), image->GetComponent<engine::Image>()) << c.name;
    }
}

TEST_F(UIRemoteImageTestVariantTest, SetUrlNeverTouchesTheCallback) {
    const std::string url = ServePicture("given.png");
    UIRemoteImageTest* image = MakeVariant("Given", "");
    // Turned off after activation, which does no harm as the URL is still empty; the load can then
    // come only from SetUrl.
    image->isLoadOnVisible = false;
    image->isLoadOnRecieveUrl = true;
    image->SetUrl(url);
    ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; }));
    EXPECT_EQ(picturesLoaded, 1) << "the callback set before is the one raised";
    EXPECT_FALSE(image->isLocal);
}

}  // namespace
