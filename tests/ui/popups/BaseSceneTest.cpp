/*
 * Drives the popup host through opening and closing, and checks that its two parallel lists stay
 * in step: currentPanels[i] is the backdrop of currentPopups[i]. The tests open popups through the
 * fixture's Open, or through OpenPopup when the callback itself matters, and then step frames,
 * because loading, fading and destruction take time. Objects expected to go are watched through
 * engine::Ref handles, which turn false on destruction. The rest covers the back key, backdrop
 * dimming by scene and path, and the time scale reset on closing.
 */
#include "ui/popups/BaseScene.h"

#include "PopupTest.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/phases/Phase.h"
#include "engine/ui/Image.h"
#include "foundation/constants/MerrowinGameConstants.h"

namespace {

using popuptest::kAnimated;
using popuptest::kPlain;

class BaseSceneTest : public popuptest::PopupTest {
public:
    // The index is not checked here and the Image is dereferenced directly, so call this only for
    // a backdrop that is in the list.
    float BackdropAlpha(std::size_t index) const {
        return Host()->currentPanels[index]->GetComponent<engine::Image>()->GetColor().a;
    }
};

TEST_F(BaseSceneTest, PopupsStackWithTheirBackdropsAndCloseTopmostFirst) {
    Popup* lower = Open(kPlain);
    Popup* upper = Open(kPlain);
    ASSERT_TRUE(lower && upper);
    BaseScene* host = Host();
    ASSERT_EQ(host->currentPopups.size(), 2u);
    ASSERT_EQ(host->currentPanels.size(), 2u);
    EXPECT_EQ(host->currentPopups.back().Get(), upper->GetGameObject());
    EXPECT_EQ(upper->parentScene.Get(), host);
    // These handles are taken while both popups are alive. After the close, lower and upper may
    // dangle, whereas a Ref can still be asked whether its object exists.
    engine::Ref<engine::GameObject> lowerObject = lower->GetGameObject();
    engine::Ref<engine::GameObject> upperObject = upper->GetGameObject();
    engine::Ref<engine::GameObject> lowerBackdrop = host->currentPanels[0];
    engine::Ref<engine::GameObject> upperBackdrop = host->currentPanels[1];

    host->CloseCurrentPopup();
    Step(kSettle);
    EXPECT_FALSE(upperObject);
    EXPECT_FALSE(upperBackdrop);
    EXPECT_TRUE(lowerObject);
    EXPECT_TRUE(lowerBackdrop);
    ASSERT_EQ(host->currentPopups.size(), 1u);
    EXPECT_EQ(host->currentPopups.back().Get(), lowerObject.Get());

    Open(kPlain);
    host->CloseAllPopup();
    Step(kSettle);
    EXPECT_TRUE(host->currentPopups.empty());
    EXPECT_TRUE(host->currentPanels.empty());
    EXPECT_FALSE(lowerObject);
    EXPECT_FALSE(lowerBackdrop);
}

TEST_F(BaseSceneTest, TheBackKeyNeverClosesAPopupButPausesTheResultPhase) {
    auto* game = engine::GameObject::Create("Game")->AddComponent<com::Merrowin::Core::GameController>();
    auto* phase = engine::GameObject::Create("ResultPhase")->AddComponent<com::Merrowin::Core::Phase>();
    // The key acts on the current phase, and what it does hangs on the name of the phase's object:
    // "ResultPhase" is switched off, while the same object renamed "MakingPhase" is left alone.
    game->phases = {phase};
    game->currentPhase = phase;
    Open(kPlain);
    Open(kPlain);
    EXPECT_TRUE(game->isBackDisable);

    for (const char* key : {"escape", "u"}) {
        // The previous key left the phase inactive. Without switching it on again, the second pass
        // would succeed even if "u" did nothing.
        phase->GetGameObject()->SetActive(true);
        PressKey(key);
        EXPECT_FALSE(phase->GetGameObject()->ActiveSelf()) << key;
        EXPECT_EQ(Host()->currentPopups.size(), 2u) << key;
    }

    // Any other phase: the key does nothing.
    phase->GetGameObject()->SetName("MakingPhase");
    phase->GetGameObject()->SetActive(true);
    PressKey("escape");
    EXPECT_TRUE(phase->GetGameObject()->ActiveSelf());

    Host()->CloseAllPopup();
    Step();
    EXPECT_FALSE(game->isBackDisable);
}

TEST_F(BaseSceneTest, AMissingTemplateStacksNothing) {
    bool called = false;
    Host()->OpenPopup<Popup>("Popups/NoSuchPopup", [&](Popup*) { called = true; });
    Step(kSettle);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Host()->currentPopups.empty());
    EXPECT_TRUE(Host()->currentPanels.empty());
    EXPECT_TRUE(log.Contains("Popup template not found: Popups/NoSuchPopup"));
    EXPECT_EQ(engine::GameObject::Find(BaseScene::kBackdropName), nullptr);

    // The next popup still pairs with its own backdrop.
    Open(kPlain);
    // Equal counts of 1 show that the failed opening left no orphan backdrop, which would have
    // shifted the pairing for later popups.
    EXPECT_EQ(Host()->currentPopups.size(), 1u);
    EXPECT_EQ(Host()->currentPanels.size(), 1u);
}

TEST_F(BaseSceneTest, AClosedLowerPopupTakesItsOwnEntriesAndAnEarlyCloseKeepsThePairing) {
    Popup* lower = Open(kPlain);
    Popup* upper = Open(kPlain);
    engine::Ref<engine::GameObject> upperBackdrop = Host()->currentPanels[1];
    lower->Close();
    Step(kSettle);
    // The upper popup moves from index 1 to index 0 in both lists. Dropping the last panel instead
    // of the matching one would also leave one entry, so the backdrop's identity is compared as
    // well as the count.
    ASSERT_EQ(Host()->currentPopups.size(), 1u);
    EXPECT_EQ(Host()->currentPopups[0].Get(), upper->GetGameObject());
    EXPECT_EQ(Host()->currentPanels[0].Get(), upperBackdrop.Get());

    // Closed from inside its own opened callback.
    Host()->OpenPopup<Popup>(kPlain, [](Popup* popup) { popup->Close(); });
    Step(kSettle);
    // The opening adds one entry to both lists and the close inside the callback takes both out
    // again, leaving only the upper popup's pair.
    EXPECT_EQ(Host()->currentPopups.size(), 1u);
    EXPECT_EQ(Host()->currentPanels.size(), 1u);
}

TEST_F(BaseSceneTest, BackdropsDimExceptForThePromotionAndTheMusicResult) {
    Open(kPlain);
    // Eased from opaque to the dim level in 0.2 s; the fade stops at its last step short of the end.
    EXPECT_NEAR(BackdropAlpha(0), BaseScene::kDimAlpha, 0.05f);
    EXPECT_TRUE(Host()->currentPanels[0]->ActiveSelf());

    // darkenBackground false still gets a backdrop.
    Host()->OpenPopup<Popup>(kPlain, {}, false);
    Step(kSettle);
    EXPECT_EQ(Host()->currentPanels.size(), 2u);
    Host()->CloseAllPopup();
    Step(kSettle);

    struct Case {
        const char* scene;
        const char* path;
        bool shown;
    };
    // The choice depends on scene and path together: the result popup has a visible backdrop in
    // "Game" but a hidden one in "KidsMusicMain". A hidden backdrop is still stacked, which keeps
    // the lists paired.
    constexpr Case cases[] = {
        {"Game", MerrowinGameConstants::PROMO_POPUP, false},
        {"Game", MerrowinGameConstants::RESULTSCREEN_POPUP, true},
        {"KidsMusicMain", MerrowinGameConstants::RESULTSCREEN_POPUP, false},
    };
    for (const Case& c : cases) {
        // Loading the scene builds a new host with empty lists, so index 0 below is this case's
        // backdrop. The host pointer must be fetched after this call.
        Enter(c.scene);
        BaseScene* host = Host();
        int opened = 0;
        host->OpenPopup<Popup>(c.path, [&](Popup*) {
            // Counted before the assertions, because ASSERT_EQ leaves only the lambda. The check
            // on opened after the steps catches a callback that did not run, which would otherwise
            // pass silently.
            ++opened;
            ASSERT_EQ(host->currentPanels.size(), 1u);
            EXPECT_EQ(host->currentPanels[0]->ActiveSelf(), c.shown) << c.scene << " " << c.path;
            EXPECT_EQ(host->currentPopups.size(), 1u);
        });
        Step(3);
        EXPECT_EQ(opened, 1) << c.scene << " " << c.path;
    }
}

TEST_F(BaseSceneTest, AnAnimatedPopupGoesAFrameLaterAndEveryCloseResetsTheTimeScale) {
    Popup* plain = Open(kPlain);
    // Time is stopped first so that the reset to 1 can be seen. The plain popup reports completion
    // inside Close itself, with no frame in between.
    engine::Time::SetTimeScale(0);
    bool plainDone = false;
    plain->Close([&] { plainDone = true; });
    EXPECT_TRUE(plainDone);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 1.0);

    Popup* animated = Open(kAnimated);
    engine::Ref<engine::GameObject> object = animated->GetGameObject();
    bool done = false;
    // With an animator the callback and the destruction wait for the next frame, so the object
    // must still be valid directly after Close.
    animated->Close([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_TRUE(object);
    Step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(object);
}

TEST_F(BaseSceneTest, CloseCurrentTakesDownATopmostPopupThatLacksItsPopupComponent) {
    engine::TemplateRegistry::Register(
        "Test/Bare", [](engine::Transform* parent) { return engine::RectTransform::CreateObject("Bare", parent); });
    Popup* lower = Open(kPlain);
    ASSERT_NE(lower, nullptr);
    // Open yields nullptr because there is no Popup to hand over, yet the host has stacked the
    // object and a backdrop, so both must still be closable.
    EXPECT_EQ(Open("Test/Bare"), nullptr);
    ASSERT_EQ(Host()->currentPopups.size(), 2u);
    engine::Ref<engine::GameObject> bare = Host()->currentPopups.back();
    engine::Ref<engine::GameObject> bareBackdrop = Host()->currentPanels.back();

    Host()->CloseCurrentPopup();
    Step(kSettle);
    EXPECT_FALSE(bare);
    EXPECT_FALSE(bareBackdrop);
    ASSERT_EQ(Host()->currentPopups.size(), 1u);
    EXPECT_EQ(Host()->currentPopups.back().Get(), lower->GetGameObject());
    EXPECT_EQ(Host()->currentPanels.size(), 1u);
    EXPECT_TRUE(log.Contains("Popup \"Bare\" has no Popup component; closed by its host"));
}

TEST_F(BaseSceneTest, CloseCurrentWithNothingOpenOnlyLogs) {
    Host()->CloseCurrentPopup();
    Host()->CloseAllPopup();
    EXPECT_TRUE(log.Contains(BaseScene::kEmptyLog));
}

}  // namespace
