#include "main_menu/parent_area/FeedbackSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_menu/parent_area/RateUsSession.h"

namespace {

std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(body.substr(start, end - start));
    EXPECT_EQ(start, body.size()) << "every line ends in CR LF";
    return lines;
}

TEST(FeedbackMailTest, TheBodyNamesTheMessageAndTheSystemOnly) {
    const std::vector<std::string> expected = {
        "Suggestion/Message : ", "", "Message:", "Tea & #cake", "", "*********************************",
        "Device Details-", "", "Device OS: Linux 6.1", "", "*********************************",
    };
    EXPECT_EQ(Lines(FeedbackSystem::MailBody("Tea & #cake", "Linux 6.1")), expected);
    const auto empty = Lines(FeedbackSystem::MailBody("", "Linux 6.1"));
    ASSERT_EQ(empty.size(), expected.size());
    EXPECT_EQ(empty[3], "");
    EXPECT_EQ(empty[8], "Device OS: Linux 6.1");
}

TEST(RateUsSessionTest, LaunchesAskOnMultiplesOfTheInterval) {
    struct Case {
        int interval, launch;
        bool asks;
    };
    constexpr Case kCases[] = {
        {5, 5, true},   {5, 10, true},  {5, 15, true},  {5, 4, false},  {5, 14, false}, {14, 14, true},
        {14, 28, true}, {14, 42, true}, {14, 15, false}, {0, 10, false}, {-5, 10, false}, {5, 0, true},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(RateUsSession::LaunchQualifies(c.interval, c.launch), c.asks) << c.interval << " " << c.launch;
}

}  // namespace
