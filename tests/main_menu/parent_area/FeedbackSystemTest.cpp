/*
 * Checks the parents' feedback form from the rating question to the composed mail, and the rule
 * for which app launches ask for a rating. Mail text and launch rule are tested as plain
 * functions; the form runs in an empty scene with its template registered. Its tests follow the
 * order a user would: Initialize opens the rating panel, accepting help moves on to the suggestion
 * panel, and sending hands the mail to the platform's composer, whose recorded calls are then
 * read.
 */
#include "main_menu/parent_area/FeedbackSystem.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/parent_area/RateUsSession.h"
#include "platform/Platform.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

// Splits at each CR LF, so "a", CR LF, CR LF gives "a" and an empty line. Text after the last line
// end is not returned but makes the check below fail. That check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value.
std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(body.substr(start, end - start));
    EXPECT_EQ(start, body.size()) << "every line ends in CR LF";
    return lines;
}

// The ampersand and hash must stand in the body as typed, since it is plain text at this stage. An
// empty message keeps its line, so the list stays 13 lines long and the system's name is still at
// index 10.
TEST(FeedbackMailTest, TheBodyNamesTheMessageAndTheDeviceButNotItsIdentifier) {
    // Fixed details make the expected text independent of the machine that runs the test.
    const FeedbackSystem::DeviceDetails device{"Kite Tab 7", "Desktop", "Linux 6.1"};
    const std::vector<std::string> expected = {
        "Suggestion/Message : ",
        "",
        "Message:",
        "Tea & #cake",
        "",
        "*********************************",
        "Device Details-",
        "",
        "Device Model: Kite Tab 7",
        "Device Type: Desktop",
        "Device OS: Linux 6.1",
        "",
        "*********************************",
    };
    EXPECT_EQ(Lines(FeedbackSystem::MailBody("Tea & #cake", device)), expected);
    const auto empty = Lines(FeedbackSystem::MailBody("", device));
    ASSERT_EQ(empty.size(), expected.size());
    EXPECT_EQ(empty[3], "");
    EXPECT_EQ(empty[10], "Device OS: Linux 6.1");
    EXPECT_FALSE(FeedbackSystem::DeviceModel().empty());
}

// Launch 10 with interval 5 asks because nothing remains; launch 14 leaves 4 and does not. Launch
// 0 counts as a multiple. An interval of zero or below never asks, which also keeps the remainder
// from being taken by zero.
TEST(RateUsSessionTest, LaunchesAskOnMultiplesOfTheInterval) {
    struct Case {
        int interval, launch;
        bool asks;
    };
    constexpr Case kCases[] = {
        {5, 5, true},   {5, 10, true},  {5, 15, true},   {5, 4, false},  {5, 14, false},  {14, 14, true},
        {14, 28, true}, {14, 42, true}, {14, 15, false}, {0, 10, false}, {-5, 10, false}, {5, 0, true},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(RateUsSession::LaunchQualifies(c.interval, c.launch), c.asks) << c.interval << " " << c.launch;
}

class FeedbackFormTest : public testsupport::FoundationTest {
public:
    FeedbackFormTest() {
        // Has to come before the first Instance call below, which makes the form from this
        // template.
        engine::TemplateRegistry::Register(FeedbackSystem::kTemplatePath, &FeedbackSystem::BuildTemplate);
        engine::SceneRegistry::Register("Menu", [] {});
        world.Service<engine::SceneManager>().LoadScene("Menu");
        Step();
        LocalDataManager::Instance();
        form = FeedbackSystem::Instance();
        Step();
    }
    // The template registry and the back event are static and outlast the world of this test.
    // Handlers left in OnBack would be called in later tests for objects that are gone.
    ~FeedbackFormTest() override {
        engine::TemplateRegistry::Unregister(FeedbackSystem::kTemplatePath);
        HardwareInputManager::OnBack.Clear();
    }
    FeedbackSystem* form = nullptr;
};

TEST_F(FeedbackFormTest, SendComposesTheMailToTheMailboxAndClosesTheForm) {
    ASSERT_NE(form, nullptr);
    form->Initialize();
    Step(20);
    // The form made on first use is the one that opens, not a duplicate that destroyed itself.
    ASSERT_EQ(FeedbackSystem::Instance(), form);
    EXPECT_TRUE(form->IsPanelActive);
    EXPECT_TRUE(form->RatingPanel->IsPanelActive);
    EXPECT_FALSE(form->SuggestionPanel->IsPanelActive);
    // The wait until the next question is stored as soon as the form opens, before the user has
    // answered anything.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FeedbackSystem::kRateUsSessionKey), FeedbackSystem::kLaterSessions);
    form->OnPressAcceptHelp();
    Step(20);
    EXPECT_FALSE(form->RatingPanel->IsPanelActive);
    EXPECT_TRUE(form->SuggestionPanel->IsPanelActive);
    form->Message->SetText("More animals & #colours");
    form->OnPressSend();
    Step(20);
    auto& mail = world.Service<platform::Platform>().Get<platform::MailComposer>();
    const auto* call = mail.Calls().Last("Compose");
    // Last gives null when no mail was composed, so this guards the reads of the arguments below.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args["to"], FeedbackSystem::kSupportMailbox);
    const std::string body = call->args["body"];
    // The line ends on both sides show that the message has a line of its own and was not escaped.
    EXPECT_NE(body.find("\r\nMore animals & #colours\r\n"), std::string::npos);
    EXPECT_EQ(body.find("UID"), std::string::npos);
    EXPECT_NE(body.find("\r\nDevice Model: " + FeedbackSystem::DeviceModel() + "\r\n"), std::string::npos);
    EXPECT_NE(body.find("\r\nDevice Type: Desktop\r\n"), std::string::npos);
    // The first " Ver: " must start at index 9, right after a name of nine characters. Only the
    // position is compared, not the name.
    EXPECT_EQ(std::string(call->args["subject"]).find(" Ver: "), std::string("Mossy Pip").size());
    EXPECT_FALSE(form->IsPanelActive);
    // The field is emptied after sending, so the next opening does not start with the old message.
    EXPECT_EQ(form->Message->GetText(), "");
    EXPECT_TRUE(LocalDataManager::Instance()->SaveData().FeedbackData.RatingDone);
}

TEST_F(FeedbackFormTest, AnEmptyMessageStillSendsTheSystemDetails) {
    ASSERT_NE(form, nullptr);
    form->Initialize();
    Step(20);
    form->OnPressAcceptHelp();
    Step(20);
    // No frame is stepped after this press: the mail must already be composed when the call
    // returns.
    form->OnPressSend();
    auto& mail = world.Service<platform::Platform>().Get<platform::MailComposer>();
    const auto* call = mail.Calls().Last("Compose");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args["body"],
              FeedbackSystem::MailBody(
                  "", {FeedbackSystem::DeviceModel(), FeedbackSystem::kDeviceType, FeedbackSystem::OperatingSystem()}));
}

}  // namespace
