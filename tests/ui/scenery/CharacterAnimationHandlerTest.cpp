/*
 * Checks the order and the timing in which an animation handler puts its sprites on an Image.
 * Changes() builds a fresh object, steps the world frame by frame and records each new sprite with
 * the frame it appeared on; the tests then compare that record with the expected sequence. The
 * first sprite is shown once, and the loop runs over the others.
 */
#include "ui/scenery/CharacterAnimationHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class CharacterAnimationHandlerTest : public testsupport::WorldTest {
public:
    struct Change {
        std::string sprite;
        long long frame;
    };
    // Every change of the shown sprite during `frames` frames after the component was enabled.
    std::vector<Change> Changes(int sprites, int frames) {
        // Created inactive, so the image and the sprite list are in place before the handler is
        // enabled.
        auto* object = engine::RectTransform::CreateObject("Kid", nullptr, false);
        auto* image = object->AddComponent<engine::Image>();
        auto* handler = object->AddComponent<CharacterAnimationHandler>();
        handler->decoreImage = image;
        for (int i = 0; i < sprites; ++i) {
            const std::string name = std::to_string(i);
            handler->animationSprites.push_back(
                engine::Sprite::Create(engine::Texture::Create(2, 2, name), {0.5f, 0.5f}, 100.0f, name));
        }
        const long long start = Frame();
        object->SetActive(true);
        std::vector<Change> changes;
        // Starting from null means an image that has not been given a sprite records nothing, so
        // an empty list stands for "nothing shown".
        const engine::Sprite* shown = nullptr;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Compares sprite objects, not names: setting the same sprite again is not counted as
            // a change.
            if (image->GetSprite().get() == shown) continue;
            shown = image->GetSprite().get();
            changes.push_back({shown->Name(), Frame() - start});
        }
        return changes;
    }
    static std::vector<std::string> Names(const std::vector<Change>& changes) {
        std::vector<std::string> names;
        for (const auto& c : changes) names.push_back(c.sprite);
        return names;
    }
};

TEST_F(CharacterAnimationHandlerTest, TheFirstSpriteOpensAndTheRestLoopOneEveryTenthOfASecond) {
    // Six changes take at most 6 * 7 = 42 frames, so 45 are enough.
    const auto changes = Changes(3, 45);
    ASSERT_GE(changes.size(), 6u);
    std::vector<std::string> names = Names(changes);
    // A seventh change can fall on frame 42 at the earliest, inside the 45, so any surplus is cut
    // off before comparing.
    names.resize(6);
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "1", "2", "1"}));
    for (std::size_t i = 0; i < 6; ++i) {
        // 0.1 s is six frames of the simulated clock (seven when the sum of frame times falls short).
        EXPECT_GE(changes[i].frame, 6 * static_cast<long long>(i + 1));
        EXPECT_LE(changes[i].frame, 7 * static_cast<long long>(i + 1));
    }
}

TEST_F(CharacterAnimationHandlerTest, OneSpriteShowsOnceAndNoneShowsNothing) {
    const auto one = Changes(1, 60);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].sprite, "0");
    EXPECT_TRUE(Changes(0, 60).empty());
}

}  // namespace
