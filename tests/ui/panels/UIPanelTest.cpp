/*
 * Exercises a UI panel's life: set-up, fading in and out, back buttons, the cache of nested panels
 * and the visibility check. Panels are built inactive, configured, then activated, and the tests
 * step frames to watch alpha, IsPanelActive, IsVisible and the callbacks change at their separate
 * moments. IsPanelActive follows the controls, whereas IsVisible can lag behind alpha until a fade
 * ends. Passing true to ActivatePanel or DeactivatePanel skips the fade and finishes within the
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIViewController.h"

namespace {

// A panel that records its visibility hooks.
class RecordingPanel : public UIPanel {
public:
    // Borrowed from the test, which lets several panels write into one list and so compare their
    // order. While it is null nothing is recorded.
    std::vector<std::string>* calls = nullptr;
    std::string name;

    void OnVisible() override {
        if (calls) calls->push_back(name + " OnVisible");
    }
    void OnInvisible() override {
        if (calls) calls->push_back(name + " OnInvisible");
    }
};

class UIPanelTest : public testsupport::WorldTest {
public:
    UIPanelTest() {
        canvas = engine::RectTransform::CreateObject("Canvas")->AddComponent<engine::Canvas>();
        Step();
    }

    // A panel object built inactive, so its set-up sees the fields given by `setUp`.
    template <class Panel = UIPanel, class SetUp>
    Panel* MakePanel(const std::string& name, engine::Transform* parent, SetUp setUp) {
        engine::GameObject* object = engine::RectTransform::CreateObject(name, parent, false);
        // The size matters to the visibility test, where half of it, 50, decides whether a panel
        // still touches the canvas.
        engine::RectTransform::Of(object)->SetSizeDelta({100, 100});
        auto* panel = object->AddComponent<Panel>();
        setUp(*panel);
        // Set-up runs from here, so a value such as isActiveOnStart has to be written before this
        // line to have an effect.
        object->SetActive(true);
        return panel;
    }
    UIPanel* MakePanel(const std::string& name = "Panel") {
        return MakePanel(name, canvas->GetTransform(), [](UIPanel&) {});
    }
    float Alpha(UIPanel* panel) { return panel->GetCanvasGroup()->Alpha(); }

    engine::Canvas* canvas = nullptr;
};

TEST_F(UIPanelTest, ActivatingFadesInAndSwitchesTheControlsOnWhenTheFadeEnds) {
    int activated = 0;
    UIPanel* panel = MakePanel("Panel", canvas->GetTransform(), [&](UIPanel& p) {
        p.isActiveOnStart = false;
        p.CallBackOnPanelActivate.Add([&] { ++activated; });
    });
    // Lets the set-up's own hiding finish, so that what follows comes from ActivatePanel alone.
    Step(20);
    panel->ActivatePanel(false);
    EXPECT_EQ(activated, 0);
    // The request takes effect on the next frame, which is why the callback count is still 0 just
    // before.
    Step();
    EXPECT_EQ(activated, 1);  // at the start of the fade
    EXPECT_FALSE(panel->IsVisible);
    // Seven frames after the request the fade is still running, and after seventeen it is over.
    // The controls come on only at that end, so a half-faded panel takes no input.
    Step(6);
    EXPECT_GT(Alpha(panel), 0.0f);
    EXPECT_LT(Alpha(panel), 1.0f);
    EXPECT_FALSE(panel->IsPanelActive);
    Step(10);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
    EXPECT_TRUE(panel->IsVisible);
    EXPECT_TRUE(panel->IsPanelActive);
    EXPECT_TRUE(panel->GetCanvasGroup()->Interactable());
    EXPECT_TRUE(panel->GetCanvasGroup()->BlocksRaycasts());
    EXPECT_EQ(activated, 1);
}

TEST_F(UIPanelTest, APanelActiveOnStartOutsideSplashShowsItself) {
    UIPanel* panel = MakePanel();
    // Nothing calls ActivatePanel here: the default settings and the set-up alone start the
    // fade-in.
    Step(20);
    EXPECT_TRUE(panel->IsPanelActive);
    EXPECT_TRUE(panel->IsVisible);
}

TEST_F(UIPanelTest, TheFadesIgnoreTheTimeScale) {
    // At scale 0 scaled time stands still, so a fade or delayed callback that used it would never
    // finish.
    world.GetClock().SetTimeScale(0);
    UIPanel* panel = MakePanel();
    Step(20);
    EXPECT_TRUE(panel->IsVisible);
    int deactivated = 0;
    panel->CallBackOnPanelDeactivate.Add([&] { ++deactivated; });
    panel->DeactivatePanel(false);
    Step(20);
    EXPECT_EQ(deactivated, 1);
}

TEST_F(UIPanelTest, DeactivatingHidesAtOnceAndCallsBackAfterTheFade) {
    UIPanel* panel = MakePanel();
    Step(20);
    int deactivated = 0;
    panel->CallBackOnPanelDeactivate.Add([&] { ++deactivated; });
    panel->DeactivatePanel(false);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
    EXPECT_FALSE(panel->IsPanelActive);
    EXPECT_FALSE(panel->GetCanvasGroup()->Interactable());
    // Alpha drops to 0 within the call, but the flag and the callback wait for the time a fade
    // takes, which lies between 6 and 16 frames.
    EXPECT_TRUE(panel->IsVisible);  // until the fade ends
    Step(6);
    EXPECT_EQ(deactivated, 0);
    Step(10);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(panel->IsVisible);
}

TEST_F(UIPanelTest, ActivatingWithinTheFadeOutCancelsTheDeactivateCallback) {
    UIPanel* panel = MakePanel();
    Step(20);
    int deactivated = 0;
    panel->CallBackOnPanelDeactivate.Add([&] { ++deactivated; });
    panel->DeactivatePanel(false);
    // Five frames are still within the fade-out, as its callback has not run even after six.
    Step(5);
    panel->ActivatePanel(false);
    // Long enough for the new fade-in to end and for the old callback to have run had it survived.
    Step(30);
    EXPECT_EQ(deactivated, 0);
    EXPECT_TRUE(panel->IsPanelActive);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
}

TEST_F(UIPanelTest, QuickPathsActAtOnce) {
    UIPanel* panel = MakePanel();
    int activated = 0, deactivated = 0;
    panel->CallBackOnPanelActivate.Add([&] { ++activated; });
    panel->CallBackOnPanelDeactivate.Add([&] { ++deactivated; });
    // No frame has passed since the panel was made, so the fade-in begun by its set-up is still
    // pending when the quick calls arrive.
    panel->DeactivatePanel(true);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(panel->IsVisible);
    panel->ActivatePanel(true);
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(panel->IsVisible);
    EXPECT_TRUE(panel->IsPanelActive);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
    // The quick activation killed the fade-in the set-up had started.
    Step(20);
    // A surviving fade-in would have raised the activate callback a second time.
    EXPECT_EQ(activated, 1);
}

TEST_F(UIPanelTest, APanelThatIsNotActiveOnStartStartsHidden) {
    UIPanel* panel = MakePanel("Panel", canvas->GetTransform(), [](UIPanel& p) { p.isActiveOnStart = false; });
    Step(20);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
    EXPECT_FALSE(panel->IsPanelActive);
    EXPECT_FALSE(panel->IsVisible);
}

TEST_F(UIPanelTest, APanelMadeInTheSplashSceneStartsHiddenEvenWhenActiveOnStart) {
    engine::SceneRegistry::Register("Splash", [] {});
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("Splash");
    // The load is completed by a frame, and the active scene must be Splash before the panel is
    // made, since its set-up looks at the scene.
    Step();
    ASSERT_EQ(scenes.ActiveSceneName(), "Splash");
    // The fixture's canvas was made before the load, so the panel gets one created in the Splash
    // scene.
    auto* splashCanvas = engine::RectTransform::CreateObject("Canvas")->AddComponent<engine::Canvas>();
    UIPanel* panel = MakePanel("Panel", splashCanvas->GetTransform(), [](UIPanel& p) { p.isActiveOnStart = true; });
    Step(20);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
    EXPECT_FALSE(panel->IsPanelActive);
}

TEST_F(UIPanelTest, SwitchingControlsOffCanAlsoDeactivateTheObject) {
    UIPanel* plain = MakePanel("Plain");
    // Despite its name, the flag acts when the controls are switched off: DeactivateControl then
    // also makes the object inactive.
    UIPanel* disabling =
        MakePanel("Disabling", canvas->GetTransform(), [](UIPanel& p) { p.DisableGameObjectOnActivation = true; });
    Step(20);
    plain->DeactivateControl();
    disabling->DeactivateControl();
    EXPECT_TRUE(plain->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(disabling->GetGameObject()->ActiveSelf());
    disabling->ActivatePanel(false);
    // No frame is stepped in between, so ActivatePanel itself must wake the object before it can
    // fade in.
    EXPECT_TRUE(disabling->GetGameObject()->ActiveSelf());
}

TEST_F(UIPanelTest, BackButtonsLoseTheirListenersAndPressBack) {
    engine::GameObject* buttonObject = engine::RectTransform::CreateObject("Back", canvas->GetTransform());
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    int earlier = 0;
    // Added before the panel exists, so that the panel's set-up has a listener to remove.
    button->OnClick().Add([&] { ++earlier; });
    UIPanel* panel = MakePanel("Panel", canvas->GetTransform(), [&](UIPanel& p) {
        // With this flag PressBack hides the panel itself instead of stepping the view stack back.
        p.DisableOnBackButton = true;
        p.BackButtons.emplace_back(button);
    });
    Step(20);
    ASSERT_TRUE(panel->IsPanelActive);
    button->OnClick().Invoke();
    EXPECT_EQ(earlier, 0);
    EXPECT_FALSE(panel->IsPanelActive);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
}

TEST_F(UIPanelTest, PressBackStepsTheViewStackBackUnlessThePanelHidesItself) {
    UIPanel* base = MakePanel("Base");
    UIPanel* top = MakePanel("Top");
    auto* views = UIViewController::Instance();
    views->Activate(base, UIType::BaseView);
    views->Activate(top, UIType::StackedView);
    // The flag for hiding itself is left at its default, so the press goes to the view controller,
    // which takes Top off the stack and leaves Base as the last entry.
    top->PressBack();
    ASSERT_EQ(views->PanelStack().size(), 1u);
    EXPECT_EQ(views->PanelStack().back().mPanel.Get(), base);
    EXPECT_FLOAT_EQ(Alpha(top), 0.0f);
}

TEST_F(UIPanelTest, TheChildCacheListsNestedPanelsDepthFirstAndStopsAtAPlainChild) {
    // outer: [inner: [leaf], second], then a plain child, then a panel the walk never reaches
    auto none = [](UIPanel&) {};
    UIPanel* outer = MakePanel("Outer", canvas->GetTransform(), none);
    UIPanel* inner = MakePanel("Inner", outer->GetTransform(), none);
    UIPanel* leaf = MakePanel("Leaf", inner->GetTransform(), none);
    UIPanel* second = MakePanel("Second", outer->GetTransform(), none);
    engine::RectTransform::CreateObject("Plain", outer->GetTransform());
    MakePanel("Unreached", outer->GetTransform(), none);
    // A panel's own nested panels are listed before it, hence leaf, inner, second. The plain
    // object ends the walk over outer's children, so a panel that is a later sibling is missed.
    auto found = outer->GetChildUIPanels(outer->GetGameObject());
    std::vector<UIPanel*> order;
    for (const auto& ref : found) order.push_back(ref.Get());
    EXPECT_EQ(order, (std::vector<UIPanel*>{leaf, inner, second}));

    UIPanel* firstPlain = MakePanel("FirstPlain", canvas->GetTransform(), none);
    engine::RectTransform::CreateObject("Plain", firstPlain->GetTransform());
    MakePanel("Later", firstPlain->GetTransform(), none);
    // The plain object is the first child here, so the walk ends before it has found anything.
    EXPECT_TRUE(firstPlain->GetChildUIPanels(firstPlain->GetGameObject()).empty());
}

TEST_F(UIPanelTest, TheChildCacheIsBuiltOnce) {
    auto none = [](UIPanel&) {};
    UIPanel* outer = MakePanel("Outer", canvas->GetTransform(), none);
    EXPECT_TRUE(outer->ChildUIPanelCache.empty());
    // A cleared flag with an empty list means the cache was built and found no children, not that
    // it is still to be built.
    EXPECT_FALSE(outer->isDirty);
    MakePanel("Late", outer->GetTransform(), none);
    // Deactivating does not rebuild the cache, so a panel added after the set-up stays unknown to
    // its parent.
    outer->DeactivatePanel(true);
    EXPECT_TRUE(outer->ChildUIPanelCache.empty());
}

TEST_F(UIPanelTest, VisibilityCountsOnlyAPanelWhollyOutsideItsCanvasOrWithoutAlphaAsInvisible) {
    Step();  // the canvas takes the screen's size
    const engine::Rect area = engine::RectTransform::Of(canvas->GetGameObject())->WorldRect();
    // Makes sure the canvas has its real size, without which the offsets below would prove
    // nothing.
    ASSERT_GT(area.width, 200.0f);
    struct Case {
        const char* what;
        engine::Vector2 offset;  // from the canvas centre
        bool visible;
    };
    const float halfW = area.width / 2, halfH = area.height / 2;
    // A panel reaches 50 from its centre, so an offset of half the canvas plus 60 leaves a gap of
    // 10, while a centre right on the edge keeps half of it inside.
    const Case cases[] = {
        {"centred", {0, 0}, true},
        {"half out to the right", {halfW, 0}, true},
        {"wholly left", {-halfW - 60, 0}, false},
        {"wholly below", {0, -halfH - 60}, false},
        {"wholly right", {halfW + 60, 0}, false},
        {"wholly above", {0, halfH + 60}, false},
    };
    for (const auto& c : cases) {
        UIPanel* panel = MakePanel(c.what, canvas->GetTransform(), [](UIPanel&) {});
        // The fade-in has to end first: at alpha 0 a panel counts as invisible wherever it is.
        Step(20);
        engine::RectTransform::Of(panel->GetGameObject())->SetAnchoredPosition(c.offset);
        panel->CheckVisibility();
        EXPECT_EQ(panel->IsVisible, c.visible) << c.what;
    }
    UIPanel* faded = MakePanel("faded", canvas->GetTransform(), [](UIPanel&) {});
    Step(20);
    // Still centred, so alpha is the only reason left for it to be invisible.
    faded->GetCanvasGroup()->SetAlpha(0);
    faded->CheckVisibility();
    EXPECT_FALSE(faded->IsVisible);
}

TEST_F(UIPanelTest, VisibilityChangesTellTheChildrenFirstThenThePanel) {
    std::vector<std::string> calls;
    auto record = [&](const std::string& name) {
        // The name is captured by value because the parameter is a reference that ends with the
        // call to record, while the listeners run much later. The list is shared by reference.
        return [&, name](RecordingPanel& p) {
            p.calls = &calls;
            p.name = name;
            p.isActiveOnStart = false;
            p.OnBecomeVisible.Add([&, name] { calls.push_back(name + " OnBecomeVisible"); });
            p.OnBecomeInvisible.Add([&, name] { calls.push_back(name + " OnBecomeInvisible"); });
        };
    };
    // Built under an inactive holder, as a scene is, so the outer panel's cache sees its child.
    engine::GameObject* holder = engine::RectTransform::CreateObject("Holder", canvas->GetTransform(), false);
    // Covering the whole canvas keeps positions under the holder equal to positions under the
    // canvas.
    engine::RectTransform::Of(holder)->StretchToParent();
    auto* outer = MakePanel<RecordingPanel>("Outer", holder->GetTransform(), record("outer"));
    auto* child = MakePanel<RecordingPanel>("Child", outer->GetTransform(), record("child"));
    // Only the outer panel checks itself each frame; the child learns of changes through the outer
    // one's cache.
    outer->CheckForVisiblity = true;
    // Until now both panels were active only in themselves. Their set-up runs here, when the child
    // is already in place.
    holder->SetActive(true);
    Step(20);
    EXPECT_TRUE(calls.empty());  // alpha 0: already invisible
    // Alpha is set directly, without ActivatePanel, so it must be the regular check that notices
    // the change.
    outer->GetCanvasGroup()->SetAlpha(1);
    Step(3);
    // The child's event comes before its hook, but the outer panel runs its own hook first and
    // raises its event last.
    EXPECT_EQ(calls, (std::vector<std::string>{"child OnBecomeVisible", "child OnVisible", "outer OnVisible",
                                               "outer OnBecomeVisible"}));
    // The child's own alpha was never raised, so its flag follows the outer panel and not a check
    // of its own.
    EXPECT_TRUE(child->IsVisible);
    calls.clear();
    // Alpha is still 1, so leaving the canvas is what turns the panel invisible this time.
    engine::RectTransform::Of(outer->GetGameObject())->SetAnchoredPosition({100000, 0});
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"child OnBecomeInvisible", "child OnInvisible", "outer OnInvisible",
                                               "outer OnBecomeInvisible"}));
    EXPECT_FALSE(child->IsVisible);
}

}  // namespace
