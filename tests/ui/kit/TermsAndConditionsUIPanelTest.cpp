/*
 * Tests the terms panel: its toggle and button image, the quit request, closing, and the entry
 * animation. Entry waits for the end of the frame, puts the objects at their starts with the group
 * transparent, then fades the group in while the moves begin one after another through
 * UXTweensManager. The fade runs on real time and the moves on game time. The three object lists
 * are matched by index and may differ in length. The back-key event is static, so closing must
 * remove the panel's own handler and no other.
 */
#include "ui/kit/TermsAndConditionsUIPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/tween/KeyframeCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/UXTweensManager.h"
#include "ui/pages/GameInitializer.h"

namespace {

using Kestrelwood::Common::GameInitializer;
using Kestrelwood::UI::TermsAndConditionsUIPanel;

// Reaches what nothing in the app calls: the entry routine and the back-key handler.
class EnteringTermsPanel : public TermsAndConditionsUIPanel {
public:
    void StartEntry() { StartCoroutine(EntryRoutine()); }
    // Registers with the panel's base type as owner, and OnPageClosed later removes that entry.
    // The method is named through the derived class because C++ allows the address of a protected
    // member to be taken only that way.
    void ListenToTheBackKey() {
        GameInitializer::onAndroidBackClickedEvent.Add(static_cast<TermsAndConditionsUIPanel*>(this),
                                                       &EnteringTermsPanel::BackKeyPressed);
    }
};

class TermsAndConditionsUIPanelTest : public testsupport::WorldTest {
public:
    // The root is a child of the panel's object, so closing can hide the page while the panel
    // component itself stays active. The canvas group sits beside the panel, where the entry fade
    // acts on it.
    void SetUp() override {
        engine::GameObject* object = engine::RectTransform::CreateObject("Terms");
        root = engine::RectTransform::CreateObject("TermsRoot", object->GetTransform());
        group = object->AddComponent<engine::CanvasGroup>();
        panel = object->AddComponent<EnteringTermsPanel>();
        panel->SetPanelRoot(root);
    }

    engine::GameObject* Marker(const char* name, engine::Vector3 at) {
        engine::GameObject* marker = engine::GameObject::Create(name);
        marker->GetTransform()->SetPosition(at);
        return marker;
    }
    static engine::Vector3 At(const engine::GameObject* object) { return object->GetTransform()->Position(); }

    engine::GameObject* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    EnteringTermsPanel* panel = nullptr;
};

TEST_F(TermsAndConditionsUIPanelTest, TheToggleTurnsThePlayButtonGoldenOrGrey) {
    engine::SpritePtr grey = engine::Sprite::Create(engine::Texture::Create(2, 2, "grey"));
    engine::SpritePtr golden = engine::Sprite::Create(engine::Texture::Create(2, 2, "golden"));
    panel->_greyButton = grey;
    panel->_goldenButton = golden;
    auto* toggle = engine::RectTransform::CreateObject("Agree", root->GetTransform())->AddComponent<engine::Toggle>();
    auto* button = engine::RectTransform::CreateObject("Play", root->GetTransform())->AddComponent<engine::Image>();
    panel->_termsAndConditionsToggle = toggle;
    panel->_buttonImage = button;
    // Wired as a scene wires it.
    toggle->OnValueChanged().Add([this](bool) { panel->OnToggleChanged(); });

    struct Case {
        bool on;
        engine::SpritePtr shown;
    };
    // Golden comes up twice, so the switch is seen to work in both directions and again after a
    // return to grey.
    const Case cases[] = {{true, golden}, {false, grey}, {true, golden}};
    for (const Case& c : cases) {
        toggle->SetIsOn(c.on);
        EXPECT_EQ(button->GetSprite(), c.shown) << "toggle on: " << c.on;
    }

    testsupport::LogCapture log;
    // The toggle is still set, so this exercises the missing image alone: the call logs instead of
    // using a null image.
    panel->_buttonImage = nullptr;
    panel->OnToggleChanged();
    EXPECT_TRUE(log.Contains("lacks its toggle or button image"));
}

TEST_F(TermsAndConditionsUIPanelTest, YesAsksTheAppToQuit) {
    auto& application = world.Service<engine::Application>();
    EXPECT_FALSE(application.QuitRequested());
    panel->OnClickYes();
    EXPECT_TRUE(application.QuitRequested());
    EXPECT_EQ(application.QuitCode(), 0);
}

TEST_F(TermsAndConditionsUIPanelTest, ClosingHidesThePageAndDropsOnlyItsBackKeyHandler) {
    int others = 0;
    GameInitializer::onAndroidBackClickedEvent.Add([&] { ++others; });
    panel->ListenToTheBackKey();
    // One entry is the counter above and the other is the panel's handler.
    ASSERT_EQ(GameInitializer::onAndroidBackClickedEvent.Count(), 2u);

    panel->OnPageClosed();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(GameInitializer::onAndroidBackClickedEvent.Count(), 1u);
    // Shows that the entry left over is the counter: it runs once.
    GameInitializer::onAndroidBackClickedEvent.Invoke();
    EXPECT_EQ(others, 1);

    // Closed again, with nothing of its own left to remove.
    panel->OnPageClosed();
    EXPECT_EQ(GameInitializer::onAndroidBackClickedEvent.Count(), 1u);
}

TEST_F(TermsAndConditionsUIPanelTest, EntryMovesEachObjectFromItsStartToItsPlace) {
    auto* tweens = engine::GameObject::Create("UX")->AddComponent<Kestrelwood::Common::UXTweensManager>();
    // A straight curve without overshoot, so a move halfway through lies strictly between its
    // start and its place.
    tweens->_objTweenAnimLTT = engine::KeyframeCurve::Linear();
    const engine::Vector3 starts[] = {{-500, 0, 0}, {-500, 100, 0}, {-500, 200, 0}};
    const engine::Vector3 places[] = {{0, 0, 0}, {0, 100, 0}, {0, 200, 0}};
    for (int i = 0; i < 3; ++i) {
        // 7, 7 matches none of the starts or places, so an object still there has plainly not been
        // touched.
        panel->_movingObjs.emplace_back(Marker("Moving", {7, 7, 0}));
        panel->_movingObjsFrom.emplace_back(Marker("From", starts[i]));
        panel->_movingObjsTo.emplace_back(Marker("To", places[i]));
    }
    // Neither 0 nor 1, so the transparent group seen after the first frame can only come from the
    // routine.
    group->SetAlpha(0.6f);

    panel->StartEntry();
    EXPECT_EQ(At(panel->_movingObjs[0].Get()), (engine::Vector3{7, 7, 0})) << "nothing moves before the frame ends";
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(panel->_movingObjs[i].Get()), starts[i]) << i;
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    // Each move starts 0.1 s after the previous one: at 0.45 s the first is done, the last on its way.
    Seconds(0.45);
    // The moves begin at about 0, 0.1 and 0.2 s. By 0.45 s the first has had its full time, while
    // the last has run for roughly 0.25 s and is still between its ends.
    EXPECT_EQ(At(panel->_movingObjs[0].Get()), places[0]);
    const float lastX = At(panel->_movingObjs[2].Get()).x;
    EXPECT_GT(lastX, starts[2].x);
    EXPECT_LT(lastX, places[2].x);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // At about 0.75 s in all, the last move has had some 0.55 s and must have arrived.
    Seconds(0.3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(panel->_movingObjs[i].Get()), places[i]) << i;
}

TEST_F(TermsAndConditionsUIPanelTest, TheFadeRunsWhileTheGameIsStoppedAndTheMovesWait) {
    engine::GameObject::Create("UX")->AddComponent<Kestrelwood::Common::UXTweensManager>()->_objTweenAnimLTT =
        engine::KeyframeCurve::Linear();
    panel->_movingObjs.emplace_back(Marker("Moving", {}));
    panel->_movingObjsFrom.emplace_back(Marker("From", {-300, 0, 0}));
    panel->_movingObjsTo.emplace_back(Marker("To", {300, 0, 0}));
    engine::Time::SetTimeScale(0);
    panel->StartEntry();
    // A real second passes with game time stopped. The fade completes, while the object has been
    // put at its start but goes no further.
    Seconds(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(At(panel->_movingObjs[0].Get()), (engine::Vector3{-300, 0, 0}));
    engine::Time::SetTimeScale(1);
    // With the clock running again the waiting move carries on to its place, without a new
    // StartEntry.
    Seconds(1);
    EXPECT_EQ(At(panel->_movingObjs[0].Get()), (engine::Vector3{300, 0, 0}));
}

TEST_F(TermsAndConditionsUIPanelTest, UnmatchedListsAndAMissingTweenManagerAreSurvived) {
    testsupport::LogCapture log;
    // Three to move, two starts, one place; no UXTweensManager in the scene.
    for (int i = 0; i < 3; ++i) panel->_movingObjs.emplace_back(Marker("Moving", {5, 5, 0}));
    panel->_movingObjsFrom = {Marker("From", {-100, 0, 0}), Marker("From", {-100, 50, 0})};
    panel->_movingObjsTo = {Marker("To", {100, 0, 0})};
    panel->StartEntry();
    Seconds(1);
    EXPECT_TRUE(log.Contains("no UXTweensManager"));
    // Index 0 has a start and a place and still arrives, though no manager can animate it. Index 1
    // has only a start and stays there. Index 2 has neither and keeps its 5, 5.
    EXPECT_EQ(At(panel->_movingObjs[0].Get()), (engine::Vector3{100, 0, 0}));
    EXPECT_EQ(At(panel->_movingObjs[1].Get()), (engine::Vector3{-100, 50, 0}));
    EXPECT_EQ(At(panel->_movingObjs[2].Get()), (engine::Vector3{5, 5, 0}));
}

}  // namespace
