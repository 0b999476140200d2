/*
 * Checks the pictures an ArtKit makes from emoji, shapes, text and image files, mostly by reading
 * single pixels or counting them. Texture rows count from the bottom, so a high y is near the top
 * of a picture. The kit caches what it makes: asking again for the same thing must give the same
 * sprite, and the cache is trimmed after scene loads. Failures are expected as a null sprite and a
 * line in the log, which the tests capture.
 */
#include "engine/art/ArtKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "../render/RenderTestHelpers.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

class ArtKitTest : public testsupport::WorldTest {
protected:
    ArtKit& kit() { return world.Service<ArtKit>(); }
};

// Hue in sixths of a turn (0..5) of a clearly coloured pixel, or -1 for grey and clear pixels.
int HueBucket(Color32 p) {
    if (p.a < 200) return -1;
    const int hi = std::max({p.r, p.g, p.b});
    const int lo = std::min({p.r, p.g, p.b});
    // Channels less than 60 apart are too close to grey for their hue to mean much.
    if (hi - lo < 60) return -1;
    float hue;
    // The strongest channel picks the sector and the other two the place in it. Orange (255, 128,
    // 0) gives 128/255, about 0.5, so bucket 0. A pinkish red (255, 0, 128) gives -0.5, which the
    // added 6 turns into 5.5, so bucket 5.
    if (hi == p.r)
        hue = std::fmod((p.g - p.b) / float(hi - lo) + 6.0f, 6.0f);
    else if (hi == p.g)
        hue = (p.b - p.r) / float(hi - lo) + 2.0f;
    else
        hue = (p.r - p.g) / float(hi - lo) + 4.0f;
    return static_cast<int>(hue) % 6;
}

TEST_F(ArtKitTest, EmojiComeInColourAtTheAskedSize) {
    // A rainbow holds many hues; a red apple and a green leaf besides.
    const auto rainbow = kit().Emoji("\xF0\x9F\x8C\x88", 96);  // U+1F308
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->Name(), "\xF0\x9F\x8C\x88");
    const auto& texture = *rainbow->GetTexture();
    EXPECT_EQ(texture.Height(), 96);
    std::map<int, int> buckets;
    for (const Color32& p : texture.Pixels32()) {
        if (int b = HueBucket(p); b >= 0) ++buckets[b];
    }
    int distinct = 0;
    // A hue counts from 21 pixels on, so that a few blended edge pixels cannot pass for a colour
    // of the rainbow.
    for (const auto& [bucket, count] : buckets) distinct += count > 20 ? 1 : 0;
    EXPECT_GE(distinct, 3);
}

TEST_F(ArtKitTest, SpritesAreMadeOnceAndFoundByName) {
    const auto apple = kit().Emoji("\xF0\x9F\x8D\x8E", 64, "Apple");
    ASSERT_NE(apple, nullptr);
    // Comparing the pointers shows that this is the very same sprite and not an equal copy.
    EXPECT_EQ(kit().Emoji("\xF0\x9F\x8D\x8E", 64, "Apple"), apple);
    EXPECT_NE(kit().Emoji("\xF0\x9F\x8D\x8E", 32, "Apple"), apple);  // another size is another picture
    EXPECT_EQ(kit().Find("Apple")->Name(), "Apple");
    EXPECT_EQ(kit().Find("Pear"), nullptr);

    ShapeStyle style;
    style.kind = ShapeKind::Circle;
    const auto a = kit().Shape(style, "Dot");
    EXPECT_EQ(kit().Shape(style, "Dot"), a);
    EXPECT_EQ(a->Name(), "Dot");
    style.fill = Color::Red();
    // Asked for without a name, the shape still gets one of its own, so it can't be mistaken for
    // the red style's older sibling.
    const auto b = kit().Shape(style);
    EXPECT_NE(b, a);
    EXPECT_FALSE(b->Name().empty());
    EXPECT_NE(b->Name(), a->Name());
}

// One pixel to look at in a shape of the default size, 128 by 128, whose centre is therefore at
// 64, 64.
struct ShapeCase {
    const char* what;
    ShapeKind kind;
    Vector2 probe;  // texture pixel
    bool filled;
};

TEST_F(ArtKitTest, ShapesCoverWhereTheyShould) {
    const ShapeCase cases[] = {
        {"circle centre", ShapeKind::Circle, {64, 64}, true},
        {"circle corner", ShapeKind::Circle, {4, 4}, false},
        {"circle edge middle", ShapeKind::Circle, {2, 64}, true},
        {"rounded corner cut", ShapeKind::RoundedRectangle, {1, 1}, false},
        {"rounded edge", ShapeKind::RoundedRectangle, {1, 64}, true},
        {"ring hole", ShapeKind::Ring, {64, 64}, false},
        {"ring band", ShapeKind::Ring, {64, 110}, true},
        {"star top tip", ShapeKind::Star, {64, 124}, true},
        {"star between tips", ShapeKind::Star, {30, 120}, false},
        {"star centre", ShapeKind::Star, {64, 64}, true},
    };
    for (const auto& c : cases) {
        ShapeStyle style;
        style.kind = c.kind;
        style.fill = Color(0.2f, 0.4f, 0.9f, 1);
        const auto sprite = kit().Shape(style);
        ASSERT_NE(sprite, nullptr) << c.what;
        const Color32 p = sprite->GetTexture()->GetPixel32(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
        if (c.filled) {
            // Blue and red may be off by one, which leaves room for rounding between float colours
            // and bytes.
            const Color32 fill = Color32::From(style.fill);
            EXPECT_EQ(p.a, 255) << c.what;
            EXPECT_NEAR(p.r, fill.r, 1) << c.what;
            EXPECT_NEAR(p.b, fill.b, 1) << c.what;
        } else {
            EXPECT_EQ(p.a, 0) << c.what;
        }
    }
}

TEST_F(ArtKitTest, OutlinesAndSoftEdges) {
    ShapeStyle style;
    style.kind = ShapeKind::Circle;
    style.fill = Color::Red();
    style.outline = Color::Black();
    style.outlineWidth = 6;
    const auto& texture = *kit().Shape(style)->GetTexture();
    // This pixel's centre is 60.5 above the middle of a circle of radius 64, so it lies within the
    // outermost 6 pixels, the outline.
    EXPECT_EQ(texture.GetPixel32(64, 124), Color32(0, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel32(64, 64), Color32(255, 0, 0, 255));
    // Along the rim some pixels are partly covered, never darkened in colour.
    bool partial = false;
    // Row 100 lies about 36 pixels above the middle and cuts the rim at a slant, so it meets
    // pixels the circle covers in part.
    for (int x = 0; x < 128; ++x) {
        const Color32 p = texture.GetPixel32(x, 100);
        if (p.a > 0 && p.a < 255) partial = true;
    }
    EXPECT_TRUE(partial);
}

TEST_F(ArtKitTest, TextLabelsDifferBetweenLetters) {
    TextStyle style;
    style.pixelSize = 48;
    const auto a = kit().Text("A", style);
    const auto b = kit().Text("B", style);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Name(), "A");
    const Texture& ta = *a->GetTexture();
    const Texture& tb = *b->GetTexture();
    ASSERT_GT(ta.Width(), 0);
    int inked = 0;
    for (const Color32& p : ta.Pixels32()) inked += p.a > 128 ? 1 : 0;
    EXPECT_GT(inked, 50);
    // The letters may differ in size, so just the area both textures have is compared; reading
    // beyond the smaller one would prove nothing.
    const int w = std::min(ta.Width(), tb.Width());
    const int h = std::min(ta.Height(), tb.Height());
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        // A pixel differs when its alpha changes by more than half the range, which leaves out
        // small differences in edge smoothing.
        for (int x = 0; x < w; ++x) differing += std::abs(ta.GetPixel32(x, y).a - tb.GetPixel32(x, y).a) > 128 ? 1 : 0;
    }
    EXPECT_GT(differing, 30);
}

TEST_F(ArtKitTest, TextStandsUprightWithRowsFromTheBottom) {
    TextStyle style;
    style.pixelSize = 40;
    // An underscore sits at the bottom of its line: its ink is in the low rows.
    const Texture& t = *kit().Text("_", style)->GetTexture();
    // Both stay -1 while no ink is found. The rows are read upwards, so the first inked one is the
    // lowest and the last one seen is the highest.
    int lowest = -1;
    int highest = -1;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            if (t.GetPixel32(x, y).a > 128) {
                if (lowest < 0) lowest = y;
                highest = y;
            }
        }
    }
    ASSERT_GE(lowest, 0);
    // In a texture stored upside down the underscore would land in the upper half and fail here.
    EXPECT_LT(highest, t.Height() / 2);
}

TEST_F(ArtKitTest, TextsAreInAndikaWithDejaVuForGlyphsItLacks) {
    // Without the font installed the picker could not return it, so the test is skipped and not
    // failed.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/andika/Andika-Regular.ttf"))
        GTEST_SKIP() << "fonts-sil-andika is not installed";
    auto& fonts = world.Service<TextRasterizer>();
    for (bool bold : {false, true}) {
        TextStyle style;
        style.bold = bold;
        // The text holds an n with a tilde, two bytes in UTF-8, so the choice also has to decode a
        // letter beyond ASCII.
        TTF_Font* andika = fonts.PickFont("Hola, ni\xC3\xB1o", style);
        ASSERT_NE(andika, nullptr);
        EXPECT_STREQ(TTF_FontFaceFamilyName(andika), "Andika");
        TTF_Font* other = fonts.PickFont("\xE2\x98\x85", style);  // a black star, which Andika lacks
        ASSERT_NE(other, nullptr);
        EXPECT_STREQ(TTF_FontFaceFamilyName(other), "DejaVu Sans");
    }
}

TEST_F(ArtKitTest, AnOutlinedTextHasADarkRimAroundLightGlyphs) {
    TextStyle plain;
    plain.pixelSize = 48;
    TextStyle outlined = plain;
    outlined.outlineColor = Color(0.1f, 0.1f, 0.2f, 1);
    outlined.outlineWidth = 3;
    const Texture& a = *kit().Text("Il", plain)->GetTexture();
    const Texture& b = *kit().Text("Il", outlined)->GetTexture();
    // The rim adds its 3 pixels on both sides, hence 6 in each direction.
    EXPECT_EQ(b.Width(), a.Width() + 6);
    EXPECT_EQ(b.Height(), a.Height() + 6);
    // Every solid white pixel of the plain text is still white, shifted by the rim; the rim around it is dark.
    int light = 0;
    int dark = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // Partly covered edge pixels blend with the rim behind them, so just the solid ones
            // can be expected to stay pure white.
            if (a.GetPixel32(x, y).a == 255) {
                ++light;
                EXPECT_EQ(b.GetPixel32(x + 3, y + 3), Color32(255, 255, 255, 255)) << x << "," << y;
            }
        }
    }
    // The outline colour comes to about (26, 26, 51) in bytes, which is why red is tested against
    // 40 and blue against 60.
    for (const Color32& p : b.Pixels32()) dark += p.a == 255 && p.r < 40 && p.b < 60 ? 1 : 0;
    EXPECT_GT(light, 100);
    EXPECT_GT(dark, light / 2);
    // Scanning a row through the I: clear, dark rim, white stem, dark rim.
    const int row = b.Height() / 2;
    std::string runs;
    for (int x = 0; x < b.Width(); ++x) {
        const Color32 p = b.GetPixel32(x, row);
        // Clear is a dot, white W and dark D; a tilde marks blended pixels in between, which
        // belong to no run.
        const char c = p.a < 30 ? '.' : p.a < 250 ? '~' : p.r > 240 ? 'W' : p.r < 40 ? 'D' : '~';
        // Tildes and repeats are dropped, so a row such as ...DDDWWWDDD... shrinks to .DWD.
        // whatever the stem's width.
        if (c != '~' && (runs.empty() || runs.back() != c)) runs += c;
    }
    // The first five runs are the I; the l after it adds more.
    EXPECT_EQ(runs.substr(0, 5), ".DWD.") << runs;
}

TEST_F(ArtKitTest, AMissingFontFallsBackToTheNext) {
    TextStyle style;
    style.fonts = {"/nonexistent/NoSuchFont.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    rendertest::LogCapture log;
    const auto sprite = kit().Text("Hi", style);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->GetTexture()->Width(), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("NoSuchFont"), std::string::npos);

    style.fonts = {"/nonexistent/NoSuchFont.ttf"};
    // With no other font to fall back to, the text gives no sprite at all.
    EXPECT_EQ(kit().Text("Hi", style), nullptr);
}

TEST_F(ArtKitTest, BadImagesGiveAnEmptySpriteAndOneLogLine) {
    testsupport::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // kit reads the file.
    std::ofstream(dir.Path() / "broken.png") << "garbage";
    for (const char* file : {"missing.png", "broken.png"}) {
        rendertest::LogCapture log;
        EXPECT_EQ(kit().Image(dir.Path() / file), nullptr) << file;
        EXPECT_EQ(kit().Image(dir.Path() / file), nullptr) << file;  // asked twice, told once
        EXPECT_EQ(log.lines.size(), 1u) << file;
    }
}

TEST_F(ArtKitTest, ImagesLoadNamedAfterTheirFile) {
    testsupport::TempDir dir;
    Texture picture(8, 4);
    picture.Fill(Color32(10, 200, 30, 255));
    ASSERT_TRUE(ImageCodec::SavePng(picture, dir.Path() / "meadow.png"));
    const auto sprite = kit().Image(dir.Path() / "meadow.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "meadow");
    // A hundred pixels make one world unit, so 8 by 4 pixels are 0.08 by 0.04.
    EXPECT_EQ(sprite->WorldSize(), Vector2(0.08f, 0.04f));
    EXPECT_EQ(kit().Image(dir.Path() / "meadow.png"), sprite);
}

// Pictures nothing else holds stay up to the budget; after a scene load the least recently asked for go first,
// but never one asked for since the load before, nor one a scene still shows.
TEST_F(ArtKitTest, TheCacheLetsGoOfLoosePicturesOverItsBudgetAfterSceneLoads) {
    for (const char* scene : {"A", "B", "C"}) SceneRegistry::Register(scene, [] {});
    // The frame stepped after the request lets the load, and the trimming that follows it, happen
    // before the test looks.
    auto load = [&](const char* scene) {
        world.Service<SceneManager>().LoadScene(scene);
        Step();
    };
    auto shape = [&](int index) {
        // The index sets the red part of the fill, so every index gives a picture of its own with
        // the same size in bytes.
        ShapeStyle style{ShapeKind::Circle, 100, 100, Color(0.1f * static_cast<float>(index), 0.5f, 0.5f, 1)};
        return kit().Shape(style, "shape" + std::to_string(index));
    };
    constexpr std::size_t kShapeBytes = 100 * 100 * sizeof(Color32);
    kit().SetCacheBudget(kShapeBytes * 5 / 2);

    load("A");
    const SpritePtr shown = shape(1);
    std::vector<std::weak_ptr<Sprite>> loose;
    // Weak pointers watch these three without holding them, so the cache alone decides how long
    // they live.
    for (int i = 2; i <= 4; ++i) loose.push_back(shape(i));
    load("B");
    const std::weak_ptr<Sprite> recent = shape(5);
    auto dropped = [&] { return std::count_if(loose.begin(), loose.end(), [](const auto& w) { return w.expired(); }); };
    EXPECT_EQ(dropped(), 0) << "asked for since the load before";

    // Now 2, 3, 4 and 5 are loose. Dropping 2 and 3, the ones asked for longest ago, leaves two
    // pictures, which fit the budget of two and a half. Picture 1 is held by shown, and 5 was
    // asked for since scene B.
    load("C");
    // This makes three loose pictures again, yet nothing more is dropped: the cache is trimmed
    // after a load and not when a picture is added.
    shape(6);
    EXPECT_EQ(dropped(), 2) << "four loose pictures over a budget of two and a half";
    EXPECT_FALSE(recent.expired());
    EXPECT_EQ(shape(1), shown) << "a picture still shown stays";
    // A dropped picture is no longer found by its name, a kept one is.
    for (std::size_t i = 0; i < loose.size(); ++i) {
        const std::string name = "shape" + std::to_string(i + 2);
        // An expired pointer locks to null, the same as Find gives for an unknown name, so one
        // check serves dropped and kept pictures alike.
        EXPECT_EQ(kit().Find(name), loose[i].lock()) << name;
    }
}

TEST_F(ArtKitTest, WithoutDrawingsAndEmojiFontEmojiGiveNothingAndOneLineEach) {
    kit().SetPictureSet("/nonexistent/emoji-svg");
    kit().SetEmojiFont("/nonexistent/emoji.ttf");
    rendertest::LogCapture log;
    EXPECT_EQ(kit().Emoji("\xF0\x9F\x8D\x8E"), nullptr);
    EXPECT_EQ(kit().Emoji("\xF0\x9F\x8C\x88"), nullptr);
    // Two different emoji still give two lines in all, one for the missing set and one for the
    // missing font, not a pair for each emoji.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("emoji-svg"), std::string::npos);
    EXPECT_NE(log.lines[1].find("emoji.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
