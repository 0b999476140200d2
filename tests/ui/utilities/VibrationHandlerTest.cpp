/*
 * Drives VibrationHandler and reads back the calls recorded by the platform's Vibration service.
 * The first test runs a table of operations against two switches, the handler's doVibrate and the
 * stored "Vibration" preference. The others check the log line of the turn and that one instance
 * outlives a scene load.
 */
#include "ui/utilities/VibrationHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/Platform.h"
#include "platform/device/Vibration.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using engine::PlayerPrefs;

class VibrationHandlerTest : public testsupport::FoundationTest {
public:
    // Initialised after the base class, whose world it needs.
    platform::Vibration& vibration = world.Service<platform::Platform>().Get<platform::Vibration>();
};

TEST_F(VibrationHandlerTest, EachOperationVibratesAsItsSwitchesAllow) {
    enum class Op { OnTurn, TapCustom, Cancel, OnClick, Pop, Peek, Nope };
    struct Case {
        Op op;
        bool doVibrate;
        std::optional<int> setting;  // the "Vibration" preference; absent counts as on
        const char* call;            // the device call made, or nullptr
        int ms;
    };
    // Cancel is expected to reach the device even with the preference at 0. The last four rows
    // have both switches on and still expect no call, so those operations leave the device alone
    // whatever the switches say.
    const Case cases[] = {
        {Op::OnTurn, true, std::nullopt, "Vibrate", platform::Vibration::kDefaultMilliseconds},
        {Op::OnTurn, true, 1, "Vibrate", platform::Vibration::kDefaultMilliseconds},
        {Op::OnTurn, false, 1, nullptr, 0},
        {Op::OnTurn, true, 0, nullptr, 0},
        {Op::TapCustom, true, std::nullopt, "VibrateFor", 40},
        {Op::TapCustom, false, 1, "VibrateFor", 40},  // doVibrate is only for the turn
        {Op::TapCustom, true, 0, nullptr, 0},
        {Op::Cancel, true, 0, "Cancel", 0},
        {Op::OnClick, true, 1, nullptr, 0},
        {Op::Pop, true, 1, nullptr, 0},
        {Op::Peek, true, 1, nullptr, 0},
        {Op::Nope, true, 1, nullptr, 0},
    };
    // One handler serves every row, so each row has to set both switches itself.
    VibrationHandler* handler = VibrationHandler::Instance();
    ASSERT_NE(handler, nullptr);
    for (const auto& c : cases) {
        // Deleted first so that a row without a setting really finds no key. The first TapCustom
        // row needs this, as the row before it stores 0.
        PlayerPrefs::DeleteKey("Vibration");
        if (c.setting) PlayerPrefs::SetInt("Vibration", *c.setting);
        handler->doVibrate = c.doVibrate;
        // Cleared just before the operation, so the count of one below covers this row alone.
        vibration.ClearCalls();
        switch (c.op) {
            case Op::OnTurn:
                handler->VibarateOnTurn();
                break;
            case Op::TapCustom:
                handler->TapVibrateCustom();
                break;
            case Op::Cancel:
                handler->TapCancelVibrate();
                break;
            case Op::OnClick:
                handler->VibrateOnClick();
                break;
            case Op::Pop:
                handler->TapPopVibrate();
                break;
            case Op::Peek:
                handler->TapPeekVibrate();
                break;
            case Op::Nope:
                handler->TapNopeVibrate();
                break;
        }
        // Names the failing row; a setting of -1 in the message means that the preference was
        // absent.
        SCOPED_TRACE(::testing::Message() << "operation " << static_cast<int>(c.op) << " doVibrate " << c.doVibrate
                                          << " setting " << c.setting.value_or(-1));
        const auto& calls = vibration.Calls().Calls();
        if (!c.call) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, c.call);
        // A row with 0 leaves the duration unchecked, as Cancel does. A recorded call without "ms"
        // reads as -1.
        if (c.ms) {
            EXPECT_EQ(calls[0].args.value("ms", -1), c.ms);
        }
    }
}

TEST_F(VibrationHandlerTest, TheTurnIsLoggedInYellow) {
    // Switched on before the turn and off again at the end, so app logging is on only for this
    // test's own steps.
    engine::Log::SetAppLogEnabled(true);
    testsupport::LogCapture log;
    VibrationHandler::Instance()->VibarateOnTurn();
    EXPECT_TRUE(log.Contains("<color=yellow>VIBRATE ON TURN</color>"));
    engine::Log::SetAppLogEnabled(false);
}

TEST_F(VibrationHandlerTest, TheInstanceIsMadeOnFirstUseAndKeptAcrossSceneLoads) {
    engine::SceneRegistry::Register("Empty", [] {});
    VibrationHandler* first = VibrationHandler::Instance();
    EXPECT_EQ(first->GetGameObject()->Name(), "VibrationHandler");
    world.Service<engine::SceneManager>().LoadScene("Empty");
    Step(2);
    // Compares addresses: after the load, Instance must give the same pointer and not a fresh
    // object of the same name.
    EXPECT_EQ(VibrationHandler::Instance(), first);
}

}  // namespace
