/*
 * Checks that an image fades out when a drag starts on a scroll view and fades back when the drag
 * ends. The fixture joins the view, the image and the controller, then steps once so that the
 * controller has started before a drag arrives. Begin and End call the view's drag handlers
 * directly, and the tests read the image's alpha as time passes.
 */
#include "ui/paging/RaysController.h"

#include <gtest/gtest.h>

#include "PagingTest.h"
#include "engine/ui/Image.h"
#include "ui/paging/ScrollResolver.h"

namespace {

class RaysControllerTest : public pagingtest::PagingTest {
public:
    RaysControllerTest() {
        SetScreen(800, 600);
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* view =
            MakeRect("Shop", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
        resolver = view->GetGameObject()->AddComponent<ScrollResolver>();
        // The content is 600 high in a 200 high view, which leaves it room to scroll.
        resolver->SetContent(MakeRect("Shelves", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 600}));
        rays = MakeRect("Rays", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300})
                   ->GetGameObject()
                   ->AddComponent<engine::Image>();
        // Placed like a scene places it: fields first, then the object wakes.
        engine::GameObject* holder =
            engine::RectTransform::CreateObject("RaysController", canvas->GetTransform(), false);
        auto* controller = holder->AddComponent<RaysController>();
        controller->scrollResolver = resolver;
        controller->raysShow = rays;
        holder->SetActive(true);
        Step();
    }
    void Begin() {
        auto data = Pointer(100, 100);
        data.delta = {0, 20};
        resolver->OnBeginDrag(data);
    }
    void End() {
        auto data = Pointer(100, 120);
        resolver->OnEndDrag(data);
    }

    ScrollResolver* resolver = nullptr;
    engine::Image* rays = nullptr;
};

TEST_F(RaysControllerTest, TheRaysFadeOutWhileDraggedAndBackAfter) {
    Begin();
    // The checks fall at about 0.05, 0.15 and 0.25 seconds after the drag starts: still full,
    // partly faded, gone. After the end they fall at 0.05 and 0.25, so the way back has a wait as
    // well.
    Seconds(0.05);
    EXPECT_FLOAT_EQ(rays->Alpha(), 1.0f) << "a short wait first";
    Seconds(0.1);
    EXPECT_GT(rays->Alpha(), 0.0f);
    EXPECT_LT(rays->Alpha(), 1.0f) << "then a fade";
    Seconds(0.1);
    EXPECT_FLOAT_EQ(rays->Alpha(), 0.0f);
    End();
    Seconds(0.05);
    EXPECT_FLOAT_EQ(rays->Alpha(), 0.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(rays->Alpha(), 1.0f);
}

TEST_F(RaysControllerTest, ADragShorterThanTheWaitLeavesTheRaysShowing) {
    Begin();
    Step(2);
    End();
    // Long enough for a fade left pending by the short drag to have shown itself.
    Seconds(1);
    EXPECT_FLOAT_EQ(rays->Alpha(), 1.0f);
}

}  // namespace
