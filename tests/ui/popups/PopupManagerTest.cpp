/*
 * Tests when the popup manager offers a promotion or asks for a rating, using simulated seconds
 * instead of real waiting. The fixture fixes the two buffer times, then a test lets time pass,
 * seeds the random generator where both are due, and runs the timer check. Outcomes are read
 * mostly from counts of log lines, since both kinds of popup announce themselves there. The
 * edition's package name decides whether promotions are possible.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "PopupTest.h"
#include "engine/core/Random.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "services/NewRemoteServices.h"
#include "ui/popups/PromoAppsPopup.h"

namespace {

using Merrowin::Game::Popups::PromoAppsPopup;

constexpr const char* kAdsEdition = "com.brelmor.merrowin";
constexpr const char* kNoAdsEdition = "org.example.other";

class PopupManagerTest : public popuptest::PopupTest {
public:
    // The buffer times are statics that some tests overwrite, so they are set again for each test.
    // The manager's object is kept across scene loads.
    PopupManagerTest() {
        NewRemoteServices::RATE_US_BUFFER_TIME = 780.0f;
        NewRemoteServices::CROSS_PROMO_BUFFER_TIME = 600.0f;
        engine::GameObject* kept = engine::GameObject::Create("PopupManager");
        engine::Object::DontDestroyOnLoad(kept);
        manager = kept->AddComponent<PopupManager>();
        manager->_otherAppDatas = {GameData::OtherAppData("Kite", "https://cdn.example.org/p/kite.png",
                                                          "market://details?id=com.brelmor.kite", "", "")};
        Step();
    }
    // Counts over the whole captured log, so the number only grows; a test with several rounds has
    // to compare it with an earlier reading.
    int Lines(std::string_view part) const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    // Promotions offered: each opens the popup, which finds no thumbnail here and says so.
    int Promos() const { return Lines(PromoAppsPopup::kNotFoundLog); }
    int RateUs() const { return Lines(PopupManager::kRateUsDueLog); }
    // A seed whose first draw from {0, 1, 2} is `r`.
    static std::uint32_t SeedDrawing(int r) {
        // Tries seeds 1, 2, 3 and so on until the first draw matches. The search ends only for r
        // from 0 to 2, and it has already used up that draw, so the caller must pass the returned
        // seed to InitState again.
        for (std::uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 3) == r) return seed;
        }
    }
    // The check only starts an opening; the frames after it let the popup load and write its log
    // line.
    void Check() {
        manager->CheckingTimerToShowPopups();
        Step(kSettle);
    }

    PopupManager* manager = nullptr;
};

TEST_F(PopupManagerTest, RateUsAndPromotionFollowTheirTimersOnTheSimulatedClock) {
    struct Case {
        const char* name;
        double seconds;
        const char* edition;
        int draw;  // the random value when both are due
        int promos;
        int rateUs;
        bool both;
    };
    // The state record keeps a yes to ads once it gave one, so the cases without ads come first.
    constexpr Case cases[] = {
        {"promotion due, no ads", 600, kNoAdsEdition, 0, 0, 0, false},
        {"both due, no ads", 780, kNoAdsEdition, 0, 0, 1, true},
        {"neither due", 599, kAdsEdition, 0, 0, 0, false},
        {"promotion due", 600, kAdsEdition, 0, 1, 0, false},
        {"both due, draw 0", 780, kAdsEdition, 0, 1, 0, true},
        {"both due, draw 1", 780, kAdsEdition, 1, 1, 0, true},
        {"both due, draw 2", 780, kAdsEdition, 2, 0, 1, true},
    };
    for (const Case& c : cases) {
        TheAllMotherOfInit::PackageName = c.edition;
        // The flag outlives a case, so it is cleared by hand, and the timers restart before the
        // seconds are counted. At 600 s only the promotion is due, at 780 s both are. Then a draw
        // of 0 or 1 picks the promotion and 2 the rating, while an edition without ads gets the
        // rating even with draw 0.
        manager->BothPopupsTimerIsDone = false;
        manager->StartTimer();
        Seconds(c.seconds);
        const int promos = Promos();
        const int rateUs = RateUs();
        engine::Random::InitState(SeedDrawing(c.draw));
        Check();
        EXPECT_EQ(Promos() - promos, c.promos) << c.name;
        EXPECT_EQ(RateUs() - rateUs, c.rateUs) << c.name;
        EXPECT_EQ(manager->BothPopupsTimerIsDone, c.both) << c.name;
        EXPECT_FLOAT_EQ(manager->RateusBufferTime, 780.0f) << c.name;
        EXPECT_FLOAT_EQ(manager->PromoPopupBufferTime, 600.0f) << c.name;
    }
}

TEST_F(PopupManagerTest, OnlyTheRateUsTimerDueAsksTheQuestionAndADueOneStaysDue) {
    TheAllMotherOfInit::PackageName = kAdsEdition;
    // Raised far above 780 s so that only the rating timer can be due.
    NewRemoteServices::CROSS_PROMO_BUFFER_TIME = 10000.0f;
    Seconds(780);
    Check();
    EXPECT_EQ(RateUs(), 1);
    EXPECT_EQ(Promos(), 0);
    EXPECT_FALSE(manager->BothPopupsTimerIsDone);
    // Not answered: asked again at the next start of the menu.
    Check();
    EXPECT_EQ(RateUs(), 2);
}

TEST_F(PopupManagerTest, ARemoteBufferOfZeroMakesBothDueAtEveryCheck) {
    TheAllMotherOfInit::PackageName = kNoAdsEdition;
    // No time is advanced here: a buffer of zero is due at once. Without ads both checks end in
    // the rating question, hence two log lines.
    NewRemoteServices::RATE_US_BUFFER_TIME = 0;
    NewRemoteServices::CROSS_PROMO_BUFFER_TIME = 0;
    Check();
    Check();
    EXPECT_EQ(RateUs(), 2);
    EXPECT_TRUE(manager->BothPopupsTimerIsDone);
}

TEST_F(PopupManagerTest, AnsweringThePromotionRestartsBothTimersWhenBothWereDue) {
    TheAllMotherOfInit::PackageName = kAdsEdition;
    Seconds(780);
    engine::Random::InitState(SeedDrawing(0));
    // Called directly rather than through Check, whose full run of frames would carry the popup
    // past the point where it has to be answered.
    manager->CheckingTimerToShowPopups();
    PromoAppsPopup* promo = nullptr;
    // Opened, then answered before it looks for its thumbnail.
    for (int i = 0; i < kSettle && !promo; ++i) {
        Step();
        if (!Host()->currentPopups.empty()) promo = Host()->currentPopups.back()->GetComponent<PromoAppsPopup>();
    }
    ASSERT_TRUE(promo);
    ASSERT_TRUE(manager->BothPopupsTimerIsDone);
    promo->OnClick_No();
    EXPECT_FALSE(manager->BothPopupsTimerIsDone);
    EXPECT_FALSE(manager->PromoTimer.IsTimerDone(600));
    EXPECT_FALSE(manager->RateusTimer.IsTimerDone(780));
    // Another 600 s reaches the promotion's buffer but not the 780 s of the rating. Had the rating
    // timer not restarted, it would stand at 1380 s and be due.
    Seconds(600);
    EXPECT_TRUE(manager->PromoTimer.IsTimerDone(600));
    EXPECT_FALSE(manager->RateusTimer.IsTimerDone(780));
}

TEST_F(PopupManagerTest, NoPromotionWithoutEntriesAndTheNoticeWhenOffline) {
    TheAllMotherOfInit::PackageName = kAdsEdition;
    Seconds(600);
    manager->_otherAppDatas.clear();
    Check();
    EXPECT_EQ(Promos(), 0);
    EXPECT_TRUE(Host()->currentPopups.empty());

    SetOnline(false);
    Check();
    EXPECT_TRUE(log.Contains(std::string("[dialog] ") + DialogBoxController::kNoInternetText));
    // The offline notice does not use up the promotion: its timer is still due afterwards.
    EXPECT_TRUE(manager->PromoTimer.IsTimerDone(600));
}

}  // namespace
