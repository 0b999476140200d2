/*
 * Plays a cabin's frame animation at its own pace and reads back which sprite is on show after
 * each step. A cabin is built with a chosen number of numbered sprites, its coroutine is started
 * by hand, and the sprite's name is turned back into the frame number.
 */
#include "main_menu/FerrisCabin.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class FerrisCabinTest : public testsupport::WorldTest {
public:
    FerrisCabin* MakeCabin(int frames) {
        // Built switched off and switched on last, so its image and sprites are in place before it
        // wakes.
        engine::GameObject* object = engine::RectTransform::CreateObject("Cabin", nullptr, false);
        auto* cabin = object->AddComponent<FerrisCabin>();
        cabin->thumbnailImage =
            engine::RectTransform::CreateObject("Lamp", object->GetTransform())->AddComponent<engine::Image>();
        for (int i = 0; i < frames; ++i) {
            engine::ShapeStyle style;
            style.width = 8 + i;  // one sprite per frame
            cabin->animationSprites.push_back(engine::ArtKit::Current().Shape(style, "frame" + std::to_string(i)));
        }
        object->SetActive(true);
        return cabin;
    }
    // The frame shown at each 0.3 s step, -1 for none.
    std::vector<int> Frames(FerrisCabin* cabin, int steps) {
        std::vector<int> shown;
        for (int step = 0; step < steps; ++step) {
            Seconds(FerrisCabin::kFrameSeconds);
            const auto& sprite = cabin->thumbnailImage->GetSprite();
            // The name is "frame" and a number, so dropping five characters leaves the number:
            // frame2 gives 2.
            shown.push_back(sprite ? std::stoi(sprite->Name().substr(5)) : -1);
        }
        return shown;
    }
};

TEST_F(FerrisCabinTest, TheFrameAnimationShowsTheFirstFrameOnceThenCyclesTheRest) {
    struct Case {
        int frames;
        std::vector<int> shown;
    };
    // With four frames, 0 shows once and then 1, 2, 3 repeat; a single frame stays on show, and
    // with none the image stays empty.
    for (const Case& c : {Case{4, {0, 1, 2, 3, 1, 2, 3, 1}}, Case{1, {0, 0, 0}}, Case{0, {-1, -1}}}) {
        FerrisCabin* cabin = MakeCabin(c.frames);
        cabin->StartCoroutine(cabin->StartAnim());
        Step();  // a frame in, so each step lands after the frame's change
        EXPECT_EQ(Frames(cabin, int(c.shown.size())), c.shown) << c.frames << " frames";
    }
}

}  // namespace
