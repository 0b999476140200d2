/*
 * Checks that a slider turns values and pointer positions into each other and shows the result.
 * Setters and pointer handlers both end in one clamped value, from which the fill and handle rects
 * are placed. The change handler records values so that repeated ones can be ruled out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

using engine::RectTransform;
using engine::Slider;

// A 200x20 slider at (100, 100) with a stretched fill area holding the fill and a handle area.
class SliderTest : public uitest::UiTest {
public:
    void SetUp() override {
        SetScreen(400, 300);
        canvas = MakeCanvas();
        RectTransform* root = MakeRect("slider", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 20});
        slider = root->GetGameObject()->AddComponent<Slider>();
        RectTransform* fillArea = MakeRect("fill area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        // The fill has no size of its own, so its rect is exactly the span the slider gives its
        // anchors. The handle below is 10 wide around its anchor.
        fill = MakeRect("fill", fillArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {});
        RectTransform* handleArea = MakeRect("handle area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        handle = MakeRect("handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {10, 0});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->OnValueChanged().Add([this](float v) { values.push_back(v); });
    }

    engine::Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndShownByFillAndHandle) {
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    // 2.5 of 10 is a quarter of the 200 width: the fill is 50 wide and the handle is centred at
    // 100 + 50 = 150.
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    uitest::ExpectRectNear(fill->WorldRect(), {100, 100, 50, 20});
    EXPECT_NEAR(handle->WorldRect().Center().x, 150, 1e-3f);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // The value is already the whole number 10, so this switch adds no entry to the list compared
    // below.
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    slider->SetValue(4.2f);  // rounds to the same value: no handler
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 4}));
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheDirection) {
    // The slider starts at x = 100 and is 200 wide, so the press gives (150 - 100) / 200 = 0.25.
    auto data = Pointer(150, 110);
    slider->OnPointerDown(data);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    data.position = {400, 110};
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "past the end clamps";
    // The same point now counts from the right end: 1 - 0.25 = 0.75. The fill covers 150 of the
    // 200, from 150 to 300.
    slider->SetDirection(Slider::Direction::RightToLeft);
    data.position = {150, 110};
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // The fill grows from the right.
    uitest::ExpectRectNear(fill->WorldRect(), {150, 100, 150, 20});
    slider->SetInteractable(false);
    // If it were still accepted, this point would give about 0.05, far from the 0.75 that must
    // remain.
    data.position = {290, 110};
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

}  // namespace
