/*
 * Checks the exact lines CommonDebugger writes: the "[app]" prefix, the colour tag around the
 * message, and silence while the app log is off. Each test prints and then compares everything the
 * log capture collected.
 */
#include "ui/debug/CommonDebugger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/core/Log.h"

namespace {

using Color = CommonDebugger::eLogColor;

// The app log switch is global, so it is turned on for each test and off again afterwards, which
// keeps it from leaking into other tests.
class CommonDebuggerTest : public ::testing::Test {
public:
    CommonDebuggerTest() { engine::Log::SetAppLogEnabled(true); }
    ~CommonDebuggerTest() override { engine::Log::SetAppLogEnabled(false); }

    testsupport::LogCapture log;
};

TEST_F(CommonDebuggerTest, EachColourMarksTheMessageWithItsName) {
    struct Case {
        Color color;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {Color::red, "[app] <color=red>hi</color>"},     {Color::green, "[app] <color=green>hi</color>"},
        {Color::blue, "[app] <color=blue>hi</color>"},   {Color::yellow, "[app] <color=yellow>hi</color>"},
        {Color::white, "[app] <color=white>hi</color>"}, {Color::magenta, "[app] <color=magenta>hi</color>"},
    };
    for (const Case& c : cases) {
        // Without this the lines of earlier colours would pile up and the comparison with a single
        // line would fail.
        log.Clear();
        CommonDebugger::Print("hi", c.color);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.expected}) << c.expected;
    }
}

TEST_F(CommonDebuggerTest, PlainPrintIsUnchangedErrorIsRedAndAnUnknownColourIsUnmarked) {
    CommonDebugger::Print("plain <b>text</b>");
    CommonDebugger::Error("broke");
    // The value 9 has no named colour, so the message must still be logged, only without a tag.
    CommonDebugger::Print("odd", static_cast<Color>(9));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"[app] plain <b>text</b>", "[app] <color=red>broke</color>", "[app] odd"}));
}

TEST_F(CommonDebuggerTest, NothingIsLoggedWhileTheLogSwitchIsOff) {
    engine::Log::SetAppLogEnabled(false);
    CommonDebugger::Print("a", Color::green);
    CommonDebugger::Print("b");
    // Errors obey the switch too and are not let through.
    CommonDebugger::Error("c");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
