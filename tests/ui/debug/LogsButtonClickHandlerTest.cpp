/*
 * Taps a hidden button at chosen game times and checks when that switches the app log on or off.
 * The fifth tap of a run turns logging on and stores a key, the sixth turns it off and removes the
 * key, and a pending reset sets the count back to zero when the taps pause for too long. The tests
 * read the tap count and check that the stored key and the log's own flag agree. The rest covers
 * the ads button, which shows while logging is on in one of the two editions, and the stored ads
 * switch that a press flips.
 */
#include "ui/debug/LogsButtonClickHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/foundation/FoundationTest.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/ads/BRMAdsHandler.h"

namespace {

using engine::PlayerPrefs;
constexpr const char* kLogs = MerrowinGameConstants::LOGS;
constexpr const char* kAds = MerrowinGameConstants::ADS_ENABLED;

class LogsButtonClickHandlerTest : public testsupport::FoundationTest {
public:
    ~LogsButtonClickHandlerTest() override { engine::Log::SetAppLogEnabled(false); }

    void SetEdition(bool merrowin) { LocalDataManager::Instance()->IsHopscape = merrowin; }
    // The hidden button with its ads button (hidden, as the scene has it), started.
    LogsButtonClickHandler* Place(bool withAdsButton = true) {
        handler = engine::GameObject::Create("LogsButton")->AddComponent<LogsButtonClickHandler>();
        if (withAdsButton) {
            adsButton = engine::GameObject::Create("AdsButton");
            adsButton->SetActive(false);
            handler->AdsEnableButton = adsButton;
        }
        // The first step runs the handler's start, which reads the stored keys, so the ads button
        // has to be attached before it.
        Step();
        return handler;
    }
    // Taps at the given seconds of game time after now.
    void TapAt(const std::vector<double>& times) {
        long long frame = 0;
        for (double t : times) {
            const long long target = std::llround(t * 60);
            // Steps just the gap since the last tap: {0, 2.9, 5.8} becomes 0, 174 and 174 steps.
            // The times must therefore ascend. No step follows the last tap, so callers see the
            // state right after it.
            Step(target - frame);
            frame = target;
            handler->OnClick();
        }
    }
    bool LogsOn() const { return PlayerPrefs::HasKey(kLogs); }
    bool AdsButtonShown() const { return adsButton && adsButton->ActiveSelf(); }

    LogsButtonClickHandler* handler = nullptr;
    engine::GameObject* adsButton = nullptr;
    testsupport::LogCapture log;
};

TEST_F(LogsButtonClickHandlerTest, TapTimingDecidesWhetherLoggingIsSwitched) {
    struct Case {
        const char* name;
        bool initiallyOn;
        std::vector<double> taps;
        bool expectOn;
        int expectCount;
    };
    // Each of the first four taps sets the reset to three seconds after itself, and the fifth
    // leaves it alone. With taps 2.9 s apart the fourth falls at 8.7 s and the reset is due at
    // 11.7 s, so the fifth at 11.6 s still counts. With the fourth at 3 s the reset comes at 6 s:
    // a tap at 5.95 s is the sixth and switches logging off, one at 6.5 s is the first of a new
    // run.
    const std::vector<Case> cases = {
        {"five quick taps", false, {0, 1, 2, 3, 4}, true, 5},
        {"five taps each just under 3 s apart", false, {0, 2.9, 5.8, 8.7, 11.6}, true, 5},
        {"four taps, a pause, one tap", false, {0, 1, 2, 3, 6.5}, false, 1},
        {"four taps, a pause, one tap, logging on", true, {0, 1, 2, 3, 6.5}, true, 1},
        {"a late first tap starts again", false, {0, 3.5, 4, 4.5, 5, 5.5}, true, 5},
        {"a sixth tap soon after", false, {0, 1, 2, 3, 4, 5}, false, 0},
        {"a sixth tap within 3 s of the fourth", false, {0, 1, 2, 3, 5.9, 5.95}, false, 0},
        {"a sixth tap more than 3 s after the fourth", false, {0, 1, 2, 3, 4, 6.5}, true, 1},
        {"six taps switch off a logging already on", true, {0, 1, 2, 3, 4, 5}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteKey(kLogs);
        if (c.initiallyOn) PlayerPrefs::SetInt(kLogs, 1);
        engine::Log::SetAppLogEnabled(c.initiallyOn);
        Place();
        TapAt(c.taps);
        EXPECT_EQ(LogsOn(), c.expectOn);
        EXPECT_EQ(engine::Log::AppLogEnabled(), c.expectOn);
        EXPECT_EQ(handler->ClickCount, c.expectCount);
        EXPECT_EQ(PlayerPrefs::GetInt(kLogs, 0), c.expectOn ? 1 : 0);
        engine::Object::DestroyImmediate(handler->GetGameObject());
        engine::Object::DestroyImmediate(adsButton);
        adsButton = nullptr;
    }
}

TEST_F(LogsButtonClickHandlerTest, TheCountResetsThreeSecondsAfterTheFourthTapEvenOnceLoggingIsOn) {
    Place();
    TapAt({0, 1, 2, 3, 4});
    EXPECT_TRUE(handler->ResetCoroutine);
    Step(std::llround(1.9 * 60));  // 5.9 s: the fourth tap's reset is still pending
    EXPECT_EQ(handler->ClickCount, 5);
    // The reset falls at 3 + 3 = 6 s. Had the fifth tap at 4 s moved it, it would come at 7 s and
    // the count would still be 5 here.
    Step(12);  // 6.1 s
    EXPECT_EQ(handler->ClickCount, 0);
    EXPECT_FALSE(handler->ResetCoroutine);
    EXPECT_TRUE(LogsOn());
}

TEST_F(LogsButtonClickHandlerTest, SwitchingOnAndOffWritesItsErrorLines) {
    Place();
    TapAt({0, 0.2, 0.4, 0.6, 0.8});
    EXPECT_TRUE(log.Contains("LogsEnabled"));
    EXPECT_FALSE(log.Contains("LogsDisabled"));
    handler->OnClick();
    EXPECT_TRUE(log.Contains("LogsDisabled"));
    // Switching off drops the reset that the fourth tap, at 0.6 s, had set for 3.6 s.
    EXPECT_FALSE(handler->ResetCoroutine);
}

TEST_F(LogsButtonClickHandlerTest, TheAdsButtonShowsOnlyOutsideTheMerrowinEdition) {
    for (const bool merrowin : {true, false}) {
        SCOPED_TRACE(merrowin ? "Merrowin" : "Mossy Pip");
        PlayerPrefs::DeleteKey(kLogs);
        SetEdition(merrowin);
        Place();
        TapAt({0, 1, 2, 3, 4});
        EXPECT_TRUE(LogsOn());
        EXPECT_EQ(AdsButtonShown(), !merrowin);
        handler->OnClick();
        EXPECT_FALSE(AdsButtonShown());

        // A start with logging kept on from before shows it again.
        TapAt({0, 1, 2, 3, 4});
        engine::Object::DestroyImmediate(handler->GetGameObject());
        engine::Object::DestroyImmediate(adsButton);
        // The stored key outlived the old button, so a start alone is enough to show the ads
        // button, with no tap.
        Place();
        EXPECT_EQ(AdsButtonShown(), !merrowin);
        engine::Object::DestroyImmediate(handler->GetGameObject());
        engine::Object::DestroyImmediate(adsButton);
        adsButton = nullptr;
    }
}

TEST_F(LogsButtonClickHandlerTest, AMissingAdsButtonIsSkipped) {
    SetEdition(false);
    PlayerPrefs::SetInt(kLogs, 1);
    Place(false);
    // Takes the start, the switch-on, the switch-off and another switch-on through the code that
    // would show or hide the button.
    TapAt({0, 1, 2, 3, 4, 5});
    TapAt({0, 1, 2, 3, 4});
    EXPECT_TRUE(LogsOn());
}

TEST_F(LogsButtonClickHandlerTest, StartSetsTheAdsSwitchToZeroOnlyWhenAbsent) {
    Place();
    EXPECT_TRUE(PlayerPrefs::HasKey(kAds));
    EXPECT_EQ(PlayerPrefs::GetInt(kAds, -1), 0);
    PlayerPrefs::SetInt(kAds, 1);
    Place();
    EXPECT_EQ(PlayerPrefs::GetInt(kAds), 1);
}

TEST_F(LogsButtonClickHandlerTest, EachAdsPressFlipsTheSwitchWhateverTheRemoteSaid) {
    engine::Log::SetAppLogEnabled(true);
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<Assets::BRMAds::BRMAdsHandler>();
    Place();
    ASSERT_EQ(Assets::BRMAds::BRMAdsHandler::Instance(), ads);

    // Set to the opposite of what the press should leave, so that the press itself has to write
    // it; the flag ends as the inverse of the stored switch.
    NewRemoteServices::REMOVE_NOADS = true;
    log.Clear();
    handler->OnclickAdsEnable();
    EXPECT_EQ(PlayerPrefs::GetInt(kAds), 1);
    EXPECT_FALSE(NewRemoteServices::REMOVE_NOADS);
    EXPECT_TRUE(log.Contains("Ads Is Enabled"));
    EXPECT_TRUE(log.Contains("BRMAdsHandler::InitializeAdManager"));

    NewRemoteServices::REMOVE_NOADS = false;
    log.Clear();
    handler->OnclickAdsEnable();
    EXPECT_EQ(PlayerPrefs::GetInt(kAds), 0);
    EXPECT_TRUE(NewRemoteServices::REMOVE_NOADS);
    EXPECT_TRUE(log.Contains("Ads Is Disabled"));
    EXPECT_FALSE(log.Contains("BRMAdsHandler::InitializeAdManager"));
}

TEST_F(LogsButtonClickHandlerTest, AnAdsPressWithoutTheAdFacadeStillFlipsTheSwitch) {
    Place();
    handler->OnclickAdsEnable();
    EXPECT_EQ(PlayerPrefs::GetInt(kAds), 1);
    EXPECT_FALSE(NewRemoteServices::REMOVE_NOADS);
}

}  // namespace
