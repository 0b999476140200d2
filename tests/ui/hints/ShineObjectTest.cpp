/*
 * Moves a shine across its parent and checks where it stands at the end of a sweep, during the
 * pause and after the restart. The sweep lasts animationTime, 0.5 s, and the pause loopTime, 1 s,
 * so a new sweep starts every 1.5 s. On its first frame the component also makes sure that its
 * parent has a Mask to clip it.
 */
#include "ui/hints/ShineObject.h"

#include <gtest/gtest.h>

#include "HintTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {

class ShineObjectTest : public hinttest::HintTest {
public:
    ShineObject* MakeShine(bool x, bool y, engine::GameObject* parent = nullptr) {
        if (!parent) {
            parent = engine::RectTransform::CreateObject("Button");
            parent->AddComponent<engine::Image>();
        }
        engine::GameObject* shine = engine::RectTransform::CreateObject("Shine", parent->GetTransform());
        // The start is away from zero, so that an end position can be told from an offset: with x
        // alone allowed the shine ends at 10, not at 7, and y stays at -4.
        shine->GetTransform()->SetLocalPosition({-3.0f, -4.0f, 0.0f});
        auto* component = shine->AddComponent<ShineObject>();
        component->endPosX = 10;
        component->endPosY = 5;
        component->animationTime = 0.5f;
        component->loopTime = 1;
        component->isXMoveAllowed = x;
        component->isYMoveAllowed = y;
        return component;
    }
    static engine::Vector3 At(const ShineObject* shine) { return shine->GetTransform()->LocalPosition(); }
};

TEST_F(ShineObjectTest, SweepsByTheAllowedAxesThenPausesAndStartsAgain) {
    struct Case {
        bool x, y;
        engine::Vector3 end;
    };
    const Case cases[] = {
        {true, true, {20.0f, 10.0f, 0.0f}},  // both axes: twice the configured distances
        {true, false, {10.0f, -4.0f, 0.0f}},
        {false, true, {-3.0f, 5.0f, 0.0f}},
        {false, false, {-3.0f, -4.0f, 0.0f}},  // nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y);
        ShineObject* shine = MakeShine(c.x, c.y);
        Step();
        // Together with the frame already stepped this makes 0.5 s, the full animationTime.
        Seconds(0.5 - 1.0 / 60);
        EXPECT_NEAR(At(shine).x, c.end.x, 1e-3f);
        EXPECT_NEAR(At(shine).y, c.end.y, 1e-3f);
        EXPECT_NEAR(At(shine).z, c.end.z, 1e-3f);
        // Now at 1.4 s, inside the pause that runs from 0.5 to 1.5 s.
        Seconds(0.9);
        EXPECT_NEAR(At(shine).x, c.end.x, 1e-3f) << "the pause keeps it at the end";
        Seconds(0.2);  // 1.6 s: the second sweep has begun from the start
        if (c.x || c.y) {
            // The sum covers both axes in one check. With x alone it is 6 at the end and -7 at the
            // start, so a restarted sweep gives a different value.
            EXPECT_NE(At(shine).x + At(shine).y, c.end.x + c.end.y);
            EXPECT_TRUE(Pulsing(shine->GetGameObject()));
        } else {
            EXPECT_FALSE(Pulsing(shine->GetGameObject()));
        }
        // Destroying the parent button takes the shine with it, so the next case starts with a new
        // pair.
        engine::Object::DestroyImmediate(shine->GetTransform()->Parent()->GetGameObject());
    }
}

TEST_F(ShineObjectTest, ClipsItselfToItsParentWithOneMask) {
    ShineObject* shine = MakeShine(true, false);
    Step();
    engine::GameObject* parent = shine->GetTransform()->Parent()->GetGameObject();
    EXPECT_EQ(parent->GetComponents<engine::Mask>().size(), 1u);

    // Passing the parent skips the creation of a button, so this shine meets the Mask that the
    // first one left there.
    MakeShine(true, false, parent);  // a second shine on the same button
    Step();
    EXPECT_EQ(parent->GetComponents<engine::Mask>().size(), 1u) << "a mask already there is kept";
}

}  // namespace
