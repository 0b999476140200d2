/*
 * Checks drawings from an SVG picture set: plain, as line art, as a silhouette or tinted, and on a
 * whole page. Most tests use a small fixture set whose simple shapes have known places, so single
 * pixels and scans along a row can be compared with worked-out positions. Emoji look for their
 * drawing by code points and fall back to the emoji font when there is none, while pictures asked
 * for by name have no such fallback. The tests on the real set are skipped where it can't be
 * found.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../render/RenderTestHelpers.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/art/ArtKit.h"
#include "engine/art/PictureSet.h"
#include "engine/art/SvgRestyler.h"

namespace engine {
namespace {

// The build supplies the macro as a string literal, which the compiler joins with the folder name
// after it.
const std::filesystem::path kFixture = MERROWIN_ART_TEST_DATA "/set";

constexpr const char* kRedCircle = "\xF0\x9F\x94\xB4";  // U+1F534, the fixture's filled circle
constexpr const char* kApple = "\xF0\x9F\x8D\x8E";      // U+1F34E

// Almost opaque and almost black or white will do, since smoothed edges and rounding shift the
// exact values a little.
bool Dark(Color32 p) { return p.a > 200 && p.r < 80 && p.g < 80 && p.b < 80; }
bool White(Color32 p) { return p.a > 250 && p.r > 245 && p.g > 245 && p.b > 245; }

// Drawings of the hand-made fixture set (tests/data/art): these always run.
class PictureTest : public testsupport::WorldTest {
protected:
    // Runs before every test of this fixture, so no drawing is taken from a set installed on the
    // machine.
    void SetUp() override { kit().SetPictureSet(kFixture); }
    ArtKit& kit() { return world.Service<ArtKit>(); }
    // Draws a picture and returns its texture by reference. The member holds the sprite of the
    // latest call alone; a test that keeps an earlier texture as well relies on the kit's cache to
    // keep that one alive.
    const Texture& Drawn(std::string_view picture, int size, const PictureForm& form = {}) {
        sprite_ = kit().Picture(picture, size, form);
        EXPECT_NE(sprite_, nullptr) << picture;
        if (!sprite_) {
            // A missing picture has already failed the check above. This static texture outlives
            // the call, so the test can go on with a valid reference and doesn't read through a
            // null pointer.
            static const Texture empty(1, 1);
            return empty;
        }
        return *sprite_->GetTexture();
    }

private:
    SpritePtr sprite_;
};

TEST_F(PictureTest, DrawingsComeAtTheAskedSizeOpaqueWhereDrawnAndUpright) {
    const Texture& circle = Drawn("filled-circle", 64);
    EXPECT_EQ(circle.Width(), 64);
    EXPECT_EQ(circle.Height(), 64);
    const Color32 centre = circle.GetPixel32(32, 32);
    EXPECT_EQ(centre.a, 255);
    EXPECT_NEAR(centre.r, 0xe0, 1);
    EXPECT_NEAR(centre.g, 0x30, 1);
    EXPECT_NEAR(centre.b, 0x20, 1);
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        EXPECT_EQ(circle.GetPixel32(x, y).a, 0) << x << "," << y;

    // The band at the top of the drawing lands in the top rows: texture rows count from the bottom.
    const Texture& bar = Drawn("top-bar", 100);
    EXPECT_EQ(bar.GetPixel32(50, 90).a, 255);
    EXPECT_EQ(bar.GetPixel32(50, 10).a, 0);

    // An alias draws its parent.
    EXPECT_EQ(Drawn("red-dot", 64).GetPixel32(32, 32), circle.GetPixel32(32, 32));
}

TEST_F(PictureTest, LineArtOfACircleIsADarkRingAroundWhite) {
    const Texture& art = Drawn("filled-circle", 100, PictureForm::LineArt(4.0f));
    // Along the middle row from the centre outwards: white inside, a dark ring about 4 px wide at radius 40,
    // then the white page.
    int firstDark = -1;
    int lastDark = -1;
    for (int x = 50; x < 100; ++x) {
        if (Dark(art.GetPixel32(x, 50))) {
            if (firstDark < 0) firstDark = x;
            lastDark = x;
        }
    }
    EXPECT_TRUE(White(art.GetPixel32(50, 50)));
    EXPECT_TRUE(White(art.GetPixel32(70, 50)));
    EXPECT_TRUE(White(art.GetPixel32(97, 50)));
    EXPECT_TRUE(White(art.GetPixel32(1, 1))) << "the page is white";
    EXPECT_NEAR(firstDark, 88, 1);
    EXPECT_NEAR(lastDark, 91, 1);
    // Looks between the two ends as well, since a ring broken by lighter pixels would have the
    // same first and last dark pixel.
    for (int x = firstDark; x <= lastDark; ++x) EXPECT_TRUE(Dark(art.GetPixel32(x, 50))) << x;

    // With the second argument set the page stays clear, but the inside of the shape is still
    // filled with white.
    const Texture& clear = Drawn("filled-circle", 100, PictureForm::LineArt(4.0f, true));
    EXPECT_EQ(clear.GetPixel32(1, 1).a, 0);
    EXPECT_TRUE(White(clear.GetPixel32(50, 50)));
    EXPECT_TRUE(Dark(clear.GetPixel32(90, 50)));
}

TEST_F(PictureTest, LineArtDropsGradientsAndKeepsUnfilledLinesUnfilled) {
    // A square painted with a half-transparent gradient: only white and black greys are left, fully opaque.
    const Texture& square = Drawn("gradient-square", 100, PictureForm::LineArt(2.0f, true));
    int inked = 0;
    for (const Color32& p : square.Pixels32()) {
        // Clear pixels are page, not drawing, and their colour means nothing.
        if (p.a == 0) continue;
        ++inked;
        EXPECT_LE(std::abs(p.r - p.b), 2) << "no gradient colour left";
        EXPECT_LE(std::abs(p.r - p.g), 2);
    }
    // The square covers at least 80 by 80 pixels, 6400 in all; ten may be missing at the edges.
    EXPECT_GT(inked, 80 * 80 - 10);
    EXPECT_TRUE(White(square.GetPixel32(50, 50))) << "the opacity is gone";

    // An unfilled ring stays a ring: clear in the middle, dark where the line runs.
    const Texture& hoop = Drawn("hoop", 100, PictureForm::LineArt(2.0f, true));
    EXPECT_EQ(hoop.GetPixel32(50, 50).a, 0);
    EXPECT_TRUE(Dark(hoop.GetPixel32(90, 50)));
}

// The path brings its own line ends and joins, and line art sets them too. An attribute given
// twice makes the XML ill-formed, so the old value has to be replaced and not joined by a second
// one.
TEST(SvgRestylerTest, LineArtOfAShapeWithItsOwnLineEndsKeepsOneOfEachAttribute) {
    const std::string art = SvgRestyler::LineArt(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
        R"(<path d="M1 1L9 9" stroke="#333" stroke-linecap="butt" stroke-linejoin="miter"/></svg>)",
        2.0f);
    for (const std::string attribute : {"stroke-linecap=", "stroke-linejoin="}) {
        const std::size_t first = art.find(attribute);
        ASSERT_NE(first, std::string::npos) << attribute;
        // Searching on from just behind the first hit must find nothing more.
        EXPECT_EQ(art.find(attribute, first + 1), std::string::npos) << attribute << " twice in " << art;
    }
}

TEST_F(PictureTest, ASilhouetteHasOneColour) {
    const Color colour(0.2f, 0.3f, 0.6f, 1.0f);
    const Color32 want = Color32::From(colour);
    const Texture& shadow = Drawn("two-tone", 100, PictureForm::Silhouette(colour));
    int covered = 0;
    for (const Color32& p : shadow.Pixels32()) {
        if (p.a == 0) continue;
        ++covered;
        // Alpha is set to 255 before comparing, so smoothed edge pixels are judged by colour
        // alone. ASSERT stops at the first wrong pixel, where EXPECT could report thousands.
        ASSERT_EQ(Color32(p.r, p.g, p.b, 255), want);
    }
    EXPECT_GT(covered, 4000);
    EXPECT_EQ(shadow.GetPixel32(50, 50).a, 255) << "the translucent disc is as solid as the rest";
    EXPECT_EQ(shadow.GetPixel32(50, 5).a, 255) << "the unfilled line is drawn too";
    EXPECT_EQ(shadow.GetPixel32(5, 50).a, 0);
}

TEST_F(PictureTest, ATintTakesTheColourAndKeepsTheShape) {
    const Texture& plain = Drawn("filled-circle", 64);
    const Texture& tinted = Drawn("filled-circle", 64, PictureForm::Tint(Color(0.1f, 0.3f, 0.9f, 1.0f)));
    const Color32 centre = tinted.GetPixel32(32, 32);
    // The drawing was red, so blue has to lead both other channels by a clear margin, not just by
    // rounding.
    EXPECT_GT(centre.b, centre.r + 60);
    EXPECT_GT(centre.b, centre.g + 30);
    // Every seventh pixel is enough: 64 is not a multiple of 7, so the samples shift from row to
    // row and don't stay in the same columns.
    for (int i = 0; i < 64 * 64; i += 7) EXPECT_EQ(tinted.Pixels32()[i].a, plain.Pixels32()[i].a) << i;
}

TEST_F(PictureTest, TheCacheGivesTheSameSpriteForTheSamePictureSizeAndForm) {
    const auto a = kit().Picture("filled-circle", 64);
    EXPECT_EQ(kit().Picture("filled-circle", 64), a);
    // The size counts exactly: even one pixel more is another picture and not a scaled copy of the
    // cached one.
    EXPECT_NE(kit().Picture("filled-circle", 65), a);
    EXPECT_NE(kit().Picture("filled-circle", 64, PictureForm::LineArt()), a);
    EXPECT_EQ(kit().Picture("filled-circle", 64, PictureForm::LineArt()),
              kit().Picture("filled-circle", 64, PictureForm::LineArt()));
    // The kind of form is not enough to tell cached pictures apart; the line width and the
    // silhouette's colour count too.
    EXPECT_NE(kit().Picture("filled-circle", 64, PictureForm::LineArt(2.0f)),
              kit().Picture("filled-circle", 64, PictureForm::LineArt(5.0f)));
    EXPECT_NE(kit().Picture("filled-circle", 64, PictureForm::Silhouette(Color::Red())),
              kit().Picture("filled-circle", 64, PictureForm::Silhouette(Color::Blue())));

    // An emoji finds its drawing by its code points, keeps its text as its name and is made once.
    const auto emoji = kit().Emoji(kRedCircle, 48);
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->Name(), kRedCircle);
    EXPECT_EQ(emoji->GetTexture()->Width(), 48);
    // The centre pixel matches the drawing asked for by name, so the emoji came from the set and
    // not from the font.
    EXPECT_EQ(emoji->GetTexture()->GetPixel32(24, 24),
              kit().Picture("filled-circle", 48)->GetTexture()->GetPixel32(24, 24));
    EXPECT_EQ(kit().Emoji(kRedCircle, 48), emoji);
}

TEST_F(PictureTest, ALineArtPageCentresThePictureWithinItsMargin) {
    // The line is 6 pixels wide and the margin 48, which leaves 768 - 2 * 48 = 672 pixels of the
    // page's height for the picture.
    const auto page = kit().LineArtPage("filled-circle", 6.0f, 48);
    ASSERT_NE(page, nullptr);
    const Texture& t = *page->GetTexture();
    ASSERT_EQ(t.Width(), 1024);
    ASSERT_EQ(t.Height(), 768);
    // The 100-unit view box scales to the 672 px left between the margins: the circle spans 269..755 across.
    int left = -1;
    int right = -1;
    for (int x = 0; x < t.Width(); ++x) {
        if (Dark(t.GetPixel32(x, 384))) {
            if (left < 0) left = x;
            right = x;
        }
    }
    // The dark pixels begin at the outside of the line, about 3 pixels beyond the circle's own
    // edge, which the tolerance of 4 takes in.
    EXPECT_NEAR(left, 512 - 269, 4);
    EXPECT_NEAR(right, 512 + 269, 4);
    int top = -1;
    int bottom = -1;
    // Rows are read upwards, so the first dark one is the bottom of the circle and the last one
    // its top.
    for (int y = 0; y < t.Height(); ++y) {
        if (Dark(t.GetPixel32(512, y))) {
            if (bottom < 0) bottom = y;
            top = y;
        }
    }
    EXPECT_NEAR(bottom, 384 - 269, 4);
    EXPECT_NEAR(top, 384 + 269, 4);
    EXPECT_TRUE(White(t.GetPixel32(512, 384)));
    // Two corners, a point left of the circle and one inside the bottom margin: the page is white
    // and opaque there, not clear.
    for (auto [x, y] : {std::pair{0, 0}, {1023, 767}, {100, 384}, {512, 40}})
        EXPECT_TRUE(White(t.GetPixel32(x, y))) << x << "," << y;
}

struct FaultCase {
    const char* what;
    const char* picture;
    int size;
    const char* logged;  // part of the one log line
};

TEST_F(PictureTest, BadNamesDrawingsAndSizesGiveNothingAndOneLogLine) {
    const FaultCase cases[] = {
        {"a name not in the set", "no-such-picture", 64, "no-such-picture"},
        {"aliases in a loop", "loop-a", 64, "loop-a"},
        {"a damaged drawing", "damaged", 64, "damaged"},
        {"size zero", "filled-circle", 0, "0x0"},
        {"a negative size", "filled-circle", -8, "-8x-8"},
        {"just above the largest", "filled-circle", 4097, "4097"},
        {"a huge size", "filled-circle", 1 << 30, "1073741824"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case makes the count of one line apply to that case alone.
        rendertest::LogCapture log;
        EXPECT_EQ(kit().Picture(c.picture, c.size), nullptr) << c.what;
        EXPECT_EQ(kit().Picture(c.picture, c.size), nullptr) << c.what << ": asked twice, told once";
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << c.what << ": " << log.lines[0];
    }
    // The refusals above begin at 4097, so 4096 pins the limit from the other side.
    rendertest::LogCapture log;
    EXPECT_NE(kit().Picture("filled-circle", 4096), nullptr) << "the largest side is allowed";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PictureTest, EmojiWithoutAGoodDrawingFallBackToTheFontWithOneLogLine) {
    const struct {
        const char* what;
        const char* emoji;
        const char* logged;
    } cases[] = {
        {"a code point not in the set", kApple, "1f34e"},
        {"a code point naming a missing drawing", "\xF0\x9F\x8C\x88", "not-drawn"},
        {"a damaged drawing", "\xF0\x9F\x92\xA5", "damaged"},
    };
    // The three cases fail at different steps: no entry for the code point, an entry whose drawing
    // does not exist, and a drawing that can't be used. Each must end at the font with the asked
    // height and be cached like any other sprite.
    for (const auto& c : cases) {
        rendertest::LogCapture log;
        const auto sprite = kit().Emoji(c.emoji, 40);
        ASSERT_NE(sprite, nullptr) << c.what;
        EXPECT_EQ(sprite->GetTexture()->Height(), 40) << c.what;
        EXPECT_EQ(kit().Emoji(c.emoji, 40), sprite) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << c.what << ": " << log.lines[0];
    }
    rendertest::LogCapture log;
    EXPECT_EQ(kit().Emoji(kRedCircle, 0), nullptr);
    EXPECT_EQ(kit().Emoji(kRedCircle, 5000), nullptr);
    // A bad size is refused outright and does not fall back to the font, with a line for each of
    // the two sizes.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PictureTest, AMissingOrDamagedSetLeavesTheEmojiFontWithOneLogLine) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "garbage");
    // The JSON breaks off in the middle, so this set can't be parsed.
    std::ofstream(dir.Path() / "garbage" / "icons.json") << "{\"icons\": {\"x\": ";
    std::ofstream(dir.Path() / "garbage" / "chars.json") << "{}";
    std::filesystem::create_directories(dir.Path() / "empty");
    // Valid JSON, but without any icons in it.
    std::ofstream(dir.Path() / "empty" / "icons.json") << "{\"prefix\": \"noto\"}";
    std::ofstream(dir.Path() / "empty" / "chars.json") << "{}";
    std::filesystem::create_directories(dir.Path() / "nochars");
    // The icons are good here, but there is no chars.json to go with them. The folder named absent
    // is not created at all.
    std::filesystem::copy_file(kFixture / "icons.json", dir.Path() / "nochars" / "icons.json");
    for (const char* folder : {"absent", "garbage", "empty", "nochars"}) {
        kit().SetPictureSet(dir.Path() / folder);
        // The capture starts after SetPictureSet, so the one line counted below has to come from
        // the calls that follow, when the set is first needed.
        rendertest::LogCapture log;
        EXPECT_FALSE(kit().HasPictures()) << folder;
        const auto apple = kit().Emoji(kApple, 72);
        ASSERT_NE(apple, nullptr) << folder;
        EXPECT_EQ(apple->GetTexture()->Height(), 72) << folder;
        EXPECT_NE(kit().Emoji(kRedCircle, 72), nullptr) << folder;
        // A picture asked for by name has no font to turn to, so it gives nothing, and it adds no
        // second line about the same set.
        EXPECT_EQ(kit().Picture("filled-circle", 72), nullptr) << folder;
        ASSERT_EQ(log.lines.size(), 1u) << folder;
        EXPECT_NE(log.lines[0].find("emoji font"), std::string::npos) << folder << ": " << log.lines[0];
        // Sizes out of range are refused on this road too.
        EXPECT_EQ(kit().Emoji(kApple, 0), nullptr) << folder;
        EXPECT_EQ(kit().Emoji(kApple, 1 << 20), nullptr) << folder;
        // One line about the set and one for each of the two refused sizes.
        EXPECT_EQ(log.lines.size(), 3u) << folder;
    }
}

// A key lists the code points in lowercase hex with at least four digits, joined by hyphens. The
// emoji selector U+FE0F is left out while the joiner U+200D stays: keycap one is 31, fe0f, 20e3
// and becomes 0031-20e3. Text that is not whole UTF-8 gives an empty key, not the part that could
// be read.
TEST(PictureSetKeyTest, CodePointsAreSpelledAsTheSetSpellsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"\xF0\x9F\x8D\x8E", "1f34e"},
        {"\xE2\x98\x80\xEF\xB8\x8F", "2600"},                                  // sun with the emoji selector
        {"1\xEF\xB8\x8F\xE2\x83\xA3", "0031-20e3"},                            // keycap one
        {"\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8E\xA8", "1f9d1-200d-1f3a8"},  // artist, joined
        {"\xF0\x9F\x8D", ""},                                                  // cut short
        {"\xF0\x9F\x8D\x41", ""},                                              // a broken continuation
        {"", ""},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(PictureSet::CodePointKey(text), key) << key;
}

// The real Noto set, where tools/install-deps.sh fetched it.
class NotoPictureTest : public testsupport::WorldTest {
protected:
    // Skipping in SetUp keeps the test body from running, so the tests below can count on a loaded
    // set.
    void SetUp() override {
        if (!world.Service<ArtKit>().HasPictures())
            GTEST_SKIP() << "no Noto Emoji SVG set here (tools/install-deps.sh fetches it)";
    }
    ArtKit& kit() { return world.Service<ArtKit>(); }
};

TEST_F(NotoPictureTest, AnAppleIsDrawnAtTheAskedSizeWithClearCorners) {
    rendertest::LogCapture log;
    const auto apple = kit().Emoji(kApple, 256);
    ASSERT_NE(apple, nullptr);
    const Texture& t = *apple->GetTexture();
    EXPECT_EQ(t.Width(), 256);
    EXPECT_EQ(t.Height(), 256);
    // The row is 110 from the bottom, so this point lies a little below the middle of the drawing.
    EXPECT_EQ(t.GetPixel32(128, 110).a, 255);
    EXPECT_GT(t.GetPixel32(128, 110).r, 150) << "a red apple";
    for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}})
        EXPECT_EQ(t.GetPixel32(x, y).a, 0) << x << "," << y;
    // The same drawing by name; every emoji the app shows has one.
    EXPECT_EQ(kit().Picture("red-apple", 256)->GetTexture()->GetPixel32(128, 110), t.GetPixel32(128, 110));
    for (const char* emoji : {"\xE2\xAD\x90", "\xE2\x9D\x93", "\xF0\x9F\x91\x86", "\xF0\x9F\x9A\xA7",
                              "\xE2\xAC\x85\xEF\xB8\x8F", "\xE2\x98\x80\xEF\xB8\x8F", "1\xEF\xB8\x8F\xE2\x83\xA3"}) {
        EXPECT_NE(kit().Emoji(emoji, 32), nullptr) << emoji;
    }
    // The message is put together when the check fails, and then there is at least one line, so
    // front() has something to return.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(NotoPictureTest, LineArtOfARealPictureIsOnlyBlackWhiteAndGrey) {
    const auto art = kit().LineArtPage("red-apple");
    ASSERT_NE(art, nullptr);
    int dark = 0;
    int white = 0;
    for (const Color32& p : art->GetTexture()->Pixels32()) {
        ASSERT_EQ(p.a, 255);
        // Black, white and the greys between them have equal channels; the sum of both gaps may
        // reach 6 to allow for rounding.
        ASSERT_LE(std::abs(p.r - p.g) + std::abs(p.g - p.b), 6);
        // A comparison adds 1 when it holds and 0 when not, so these two lines count pixels.
        dark += p.r < 60;
        white += p.r > 245;
    }
    EXPECT_GT(dark, 2000);
    // More than half of the 786432 pixels of the page have to be white, so the fills are really
    // gone and not just turned grey.
    EXPECT_GT(white, 1024 * 768 / 2);
}

}  // namespace
}  // namespace engine
