/*
 * Checks the rule that at most one toggle of a group is on, and the order in which handlers hear
 * of it. Toggles made by MakeToggle join one shared group and write their changes to one shared
 * log, so the log shows the sequence across toggles. Tests clear it after their preparation and
 * then compare what a single action adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Toggle;
using engine::ToggleGroup;

class ToggleGroupTest : public uitest::UiTest {
public:
    void SetUp() override {
        canvas = MakeCanvas();
        group = canvas->GetGameObject()->AddComponent<ToggleGroup>();
    }
    // The handler keeps its own copy of the name, since it runs long after this call has returned.
    Toggle* MakeToggle(const std::string& name) {
        engine::GameObject* object = engine::RectTransform::CreateObject(name, canvas->GetTransform());
        object->AddComponent<engine::Image>();
        auto* toggle = object->AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggle->OnValueChanged().Add([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    // Calls the click handler directly, so no raycast is involved and the position does not
    // matter.
    void Click(Toggle* toggle) {
        auto data = Pointer(0, 0);
        toggle->OnPointerClick(data);
    }

    engine::Canvas* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, AValueHandlerMayDestroyAnotherToggleOfTheGroupAtOnce) {
    for (const bool allOff : {false, true}) {
        SCOPED_TRACE(allOff ? "all off" : "switching");
        Toggle* a = MakeToggle("a");
        Toggle* b = MakeToggle("b");
        // Held through a Ref, which turns false once the object is destroyed; a raw pointer could
        // not be tested afterwards.
        engine::Ref<engine::GameObject> c = MakeToggle("c")->GetGameObject();
        a->SetIsOn(true);
        // Runs while the group is still in the middle of switching, so a toggle disappears under
        // the group's hands. The rest of the switch must still happen: in the click case "b on"
        // has to follow.
        a->OnValueChanged().Add([c](bool on) {
            if (!on) engine::Object::DestroyImmediate(c.Get());
        });
        log.clear();
        if (allOff) {
            group->SetAllTogglesOff();
            EXPECT_EQ(log, (std::vector<std::string>{"a off"}));
        } else {
            Click(b);
            EXPECT_EQ(log, (std::vector<std::string>{"a off", "b on"}));
        }
        EXPECT_FALSE(c);
        // The loop body runs twice on the same group, so the two survivors are removed before the
        // next pass.
        engine::Object::DestroyImmediate(a->GetGameObject());
        engine::Object::DestroyImmediate(b->GetGameObject());
    }
}

TEST_F(ToggleGroupTest, SwitchingTurnsTheOldOneOffBeforeTheNewOneOn) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    Toggle* c = MakeToggle("c");
    a->SetIsOn(true);
    log.clear();
    Click(b);
    EXPECT_EQ(log, (std::vector<std::string>{"a off", "b on"}));
    log.clear();
    // Setting a toggle from code goes by the same rule and order as a click.
    c->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"b off", "c on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
}

TEST_F(ToggleGroupTest, WithoutSwitchOffTheLastOneStaysOnSilently) {
    Toggle* a = MakeToggle("a");
    MakeToggle("b");
    a->SetIsOn(true);
    log.clear();
    // A click would normally turn the toggle off; the group refuses because it would leave none
    // on.
    Click(a);
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(log.empty()) << "nothing changed, so no handler ran";

    group->SetAllowSwitchOff(true);
    Click(a);
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, StartsWithOneOnAndCanBeClearedOnPurpose) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    // The first toggle is switched on while frames run, not when it joins the group.
    Step(2);
    EXPECT_TRUE(a->IsOn()) << "a group that allows none off turns its first toggle on";
    EXPECT_FALSE(b->IsOn());
    log.clear();
    // An explicit clear is allowed even though clicking the last toggle off is not.
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a off"}));
}

TEST_F(ToggleGroupTest, NotInteractableOrWithoutNotifyChangesNothingVisible) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    a->SetIsOn(true);
    log.clear();
    b->SetInteractable(false);
    Click(b);
    EXPECT_FALSE(b->IsOn());
    // Being not interactable stops clicks but not code. The other toggle still goes off, and the
    // silence covers it too.
    b->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleGroupTest, CheckmarkShowsOnlyWhileOn) {
    Toggle* a = MakeToggle("a");
    engine::GameObject* mark = engine::RectTransform::CreateObject("mark", a->GetTransform());
    auto* image = mark->AddComponent<engine::Image>();
    a->SetCheckmark(image);
    // No frame runs first, so the image has to match the off state as soon as it is assigned.
    EXPECT_FALSE(image->Enabled());
    a->SetIsOn(true);
    EXPECT_TRUE(image->Enabled());
}

}  // namespace
