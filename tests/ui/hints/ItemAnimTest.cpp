/*
 * Lets an ItemAnim switch its item on and off by timer and samples the item's active state between
 * the flips. The waits are fixed when the component wakes, so the values have to be in place
 * before its object is activated.
 */
#include "ui/hints/ItemAnim.h"

#include <gtest/gtest.h>

#include "HintTest.h"

namespace {

class ItemAnimTest : public hinttest::HintTest {
public:
    // Built the way a scene builds it: values set before the object wakes.
    ItemAnim* MakeBlinker(float startDelay, int repeatRate) {
        engine::GameObject* root = engine::GameObject::Create("Bulb");
        // With the root inactive, AddComponent does not wake the component yet; SetActive(true)
        // below does, once the fields are filled in.
        root->SetActive(false);
        item = engine::GameObject::Create("Glow", root->GetTransform());
        auto* anim = root->AddComponent<ItemAnim>();
        anim->itemImage = item;
        anim->startDelay = startDelay;
        anim->repeatRate = repeatRate;
        root->SetActive(true);
        return anim;
    }
    engine::GameObject* item = nullptr;
};

TEST_F(ItemAnimTest, FlipsTheItemAfterTheStartDelayThenEveryRepeatRate) {
    MakeBlinker(1.0f, 2);
    Step();  // Start
    struct Sample {
        double at;
        bool shown;
    };
    // A delay of 1 s and a rate of 2 s put the flips at 1, 3, 5 and 7 s, and the samples lie 0.1 s
    // beside them.
    const Sample samples[] = {{0.9, true}, {1.1, false}, {2.9, false}, {3.1, true}, {5.1, false}, {7.1, true}};
    double now = 1.0 / 60;
    for (const Sample& sample : samples) {
        Seconds(sample.at - now);
        now = sample.at;
        EXPECT_EQ(item->ActiveSelf(), sample.shown) << "at " << sample.at << " s";
    }
}

TEST_F(ItemAnimTest, DisablingStopsTheBlinkingForGood) {
    ItemAnim* anim = MakeBlinker(0.0f, 1);
    Step();
    Seconds(0.5);
    const bool shown = item->ActiveSelf();
    anim->SetEnabled(false);
    // Three seconds at a rate of 1 s would hold three flips, an odd number, so blinking that went
    // on would end in the other state.
    Seconds(3);
    EXPECT_EQ(item->ActiveSelf(), shown);
    anim->SetEnabled(true);
    Seconds(3);
    EXPECT_EQ(item->ActiveSelf(), shown) << "it does not start again";
}

TEST_F(ItemAnimTest, TheWaitsAreTheValuesItWasCreatedWith) {
    ItemAnim* anim = MakeBlinker(1.0f, 1);
    anim->startDelay = 10.0f;  // too late: the waits are made
    Step();
    Seconds(1.2);
    EXPECT_FALSE(item->ActiveSelf());
}

}  // namespace
