/*
 * Checks that a SpritesData list keeps the order of its entries and that copying the list hands on
 * the same sprites.
 */
#include "ui/utilities/SpritesData.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/art/ArtKit.h"

namespace {

class SpritesDataTest : public testsupport::WorldTest {};

TEST_F(SpritesDataTest, TheListSharesItsSpritesInOrder) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle round;
    round.kind = engine::ShapeKind::Circle;
    const engine::SpritePtr circle = art.Shape(round, "circle");
    const engine::SpritePtr square = art.Shape({}, "square");

    // The circle stands at both ends, so one sprite listed twice is covered as well.
    SpritesData data{{{circle}, {square}, {circle}}};
    const SpritesData copy = data;
    ASSERT_EQ(copy.imageDatas.size(), 3u);
    EXPECT_EQ(copy.imageDatas[0].sprite, circle);
    EXPECT_EQ(copy.imageDatas[1].sprite, square);
    EXPECT_EQ(copy.imageDatas[2].sprite.get(), circle.get())
        << "a copy of the asset shares, never duplicates, a sprite";
}

}  // namespace
