/*
 * Drives the panel stack through Activate, Back and ShowBaseView, and checks the stack's order,
 * the panels' visibility and the flags passed to the landing callback. The fixture puts three
 * closed panels under one canvas and records each landing in a vector. Transitions need time, so
 * tests that expect a panel to have become active step the world twenty frames first, while stack
 * order and landings can be read straight after a call. Tests of a single move clear the record
 * after their setup, so that only that move is counted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIViewController.h"

namespace {

class UIViewControllerTest : public testsupport::WorldTest {
public:
    UIViewControllerTest() {
        canvas = engine::RectTransform::CreateObject("Canvas")->AddComponent<engine::Canvas>();
        for (const char* name : {"A", "B", "C"}) {
            engine::GameObject* object = engine::RectTransform::CreateObject(name, canvas->GetTransform(), false);
            auto* panel = object->AddComponent<UIPanel>();
            // Cleared before the object is switched on and the world steps, so each test starts
            // with closed panels.
            panel->isActiveOnStart = false;
            object->SetActive(true);
            panels.push_back(panel);
        }
        views = UIViewController::Instance();
        // The flag is true when the move leaves one panel on the stack and false when more remain.
        views->OnLandedOnLastPanel.Add([this](bool last) { landed.push_back(last); });
        Step();
    }
    // Bottom first: the last element is the panel on top.
    std::vector<UIPanel*> Stack() const {
        std::vector<UIPanel*> out;
        for (const auto& view : views->PanelStack()) out.push_back(view.mPanel.Get());
        return out;
    }
    // Either sign counts as shown, so expecting false demands both zero alpha and a cleared active
    // flag.
    static bool Shown(UIPanel* panel) { return panel->GetCanvasGroup()->Alpha() > 0 || panel->IsPanelActive; }

    engine::Canvas* canvas = nullptr;
    std::vector<UIPanel*> panels;
    UIViewController* views = nullptr;
    std::vector<bool> landed;
};

TEST_F(UIViewControllerTest, ActivatingTheTopPanelAgainDoesNothing) {
    int callbacks = 0;
    views->Activate(panels[0], UIType::BaseView, [&] { ++callbacks; });
    // A different type makes no difference: the panel is already on top, so this callback is
    // dropped and no second landing is recorded.
    views->Activate(panels[0], UIType::StackedView, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(landed, (std::vector<bool>{true}));
}

TEST_F(UIViewControllerTest, ANormalViewReplacesTheCurrentViewAndAStackedOneSitsOnTop) {
    views->Activate(panels[0], UIType::BaseView);
    views->Activate(panels[1], UIType::StackedView);
    Step(20);
    EXPECT_TRUE(panels[0]->IsPanelActive);
    EXPECT_TRUE(panels[1]->IsPanelActive);
    // The normal view closes the view it covers, but panels[1] keeps its place on the stack below
    // panels[2].
    views->Activate(panels[2], UIType::NormalView);
    Step(20);
    EXPECT_FALSE(panels[1]->IsPanelActive);
    EXPECT_TRUE(panels[2]->IsPanelActive);
    EXPECT_EQ(Stack(), (std::vector<UIPanel*>{panels[0], panels[1], panels[2]}));
    // One flag per activation: true at one panel, false at two and at three.
    EXPECT_EQ(landed, (std::vector<bool>{true, false, false}));
}

TEST_F(UIViewControllerTest, ActivatingALowerPanelMovesItToTheTop) {
    views->Activate(panels[0], UIType::BaseView);
    views->Activate(panels[1], UIType::StackedView);
    views->Activate(panels[2], UIType::StackedView);
    // Taken from the middle of 0, 1, 2 and moved, not added again, which gives 0, 2, 1.
    views->Activate(panels[1], UIType::StackedView);
    EXPECT_EQ(Stack(), (std::vector<UIPanel*>{panels[0], panels[2], panels[1]}));
}

TEST_F(UIViewControllerTest, BackFromAStackedViewReportsWhetherOnlyOneIsLeft) {
    views->Activate(panels[0], UIType::BaseView);
    views->Activate(panels[1], UIType::StackedView);
    views->Activate(panels[2], UIType::StackedView);
    landed.clear();
    views->Back();
    EXPECT_FALSE(Shown(panels[2]));
    views->Back();
    // Three panels down to two gives false, two down to one gives true.
    EXPECT_EQ(landed, (std::vector<bool>{false, true}));
    EXPECT_EQ(Stack(), (std::vector<UIPanel*>{panels[0]}));
}

TEST_F(UIViewControllerTest, BackFromANormalViewShowsTheOneBelow) {
    views->Activate(panels[0], UIType::BaseView);
    views->Activate(panels[1], UIType::NormalView);
    Step(20);
    EXPECT_FALSE(panels[0]->IsPanelActive);
    landed.clear();
    views->Back();
    Step(20);
    EXPECT_TRUE(panels[0]->IsPanelActive);
    EXPECT_FALSE(panels[1]->IsPanelActive);
    EXPECT_EQ(landed, (std::vector<bool>{true}));
}

TEST_F(UIViewControllerTest, BackFromTheOnlyNormalViewEmptiesTheStackWithoutACallback) {
    views->Activate(panels[0], UIType::NormalView);
    Step(20);
    landed.clear();
    views->Back();
    EXPECT_TRUE(Stack().empty());
    // Checked without a step, so the panel has to be hidden within Back itself.
    EXPECT_FALSE(Shown(panels[0]));
    EXPECT_TRUE(landed.empty());
}

TEST_F(UIViewControllerTest, BackFromTheBaseViewFlushesEverything) {
    views->Activate(panels[1], UIType::StackedView);
    views->Activate(panels[0], UIType::BaseView);
    Step(20);
    landed.clear();
    // Leaving the base view does not uncover panels[1]: both panels close, and with nothing to
    // land on no flag is recorded.
    views->Back();
    Step(20);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(panels[0]->IsPanelActive);
    EXPECT_FALSE(panels[1]->IsPanelActive);
    EXPECT_TRUE(landed.empty());
    views->Back();  // an empty stack: nothing
    EXPECT_TRUE(landed.empty());
}

TEST_F(UIViewControllerTest, ShowBaseViewClosesWhatLiesAboveTheBase) {
    views->Activate(panels[0], UIType::BaseView);
    views->Activate(panels[1], UIType::StackedView);
    views->Activate(panels[2], UIType::StackedView);
    landed.clear();
    views->ShowBaseView();
    EXPECT_EQ(Stack(), (std::vector<UIPanel*>{panels[0]}));
    EXPECT_FALSE(Shown(panels[1]));
    EXPECT_FALSE(Shown(panels[2]));
    // One landing for the whole call, not one for each of the two panels closed.
    EXPECT_EQ(landed, (std::vector<bool>{true}));
}

TEST_F(UIViewControllerTest, ADestroyedPanelOnTheStackIsSteppedOverSafely) {
    views->Activate(panels[0], UIType::BaseView);
    views->Activate(panels[1], UIType::NormalView);
    // The panel dies while it is on the stack, so Back meets a dead reference and must still
    // reopen panels[0].
    engine::Object::DestroyImmediate(panels[1]->GetGameObject());
    views->Back();
    Step(20);
    EXPECT_EQ(Stack(), (std::vector<UIPanel*>{panels[0]}));
    EXPECT_TRUE(panels[0]->IsPanelActive);
}

}  // namespace
