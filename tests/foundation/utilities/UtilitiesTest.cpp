/*
 * Pins the ids and checksums that Utilities derives from text and from raw bytes to literal
 * values, so a change in the hashing or in how the input is encoded shows at once.
 */
#include "foundation/utilities/Utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// The ASCII codes of a, b and c: the byte overload gets the same characters as the text "abc", yet
// its id and checksum must differ from those of the text.
const std::vector<std::uint8_t> kAbcBytes{0x61, 0x62, 0x63};

TEST(UtilitiesTest, UniqueIdsOfTheWorkedExamples) {
    struct Case {
        const char* name;
        std::string id;
        const char* expected;
    };
    const Case cases[] = {
        {"text abc", Utilities::GenerateUniqueId("abc"), "95118687074636"},
        {"bytes abc", Utilities::GenerateUniqueId(kAbcBytes), "62457744844036"},
        {"empty text", Utilities::GenerateUniqueId(""), "111370742358552"},
        {"version file name", Utilities::GenerateUniqueId("Version.json"), "150804026061374"},
        {"main configuration file name", Utilities::GenerateUniqueId("MainTest.json"), "74923342105286"},
        {"media url", Utilities::GenerateUniqueId("https://content.example.test/media/rhymes/twinkle_star.mp4"),
         "225064731909588"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.id, c.expected) << c.name;
}

TEST(UtilitiesTest, Md5CheckSumIsUpperCaseOverTheMessageForm) {
    EXPECT_EQ(Utilities::GetMD5CheckSum("abc"), "8C77C7DE1479E7BDBE34CACF00C2C2E2");
    EXPECT_NE(Utilities::GetMD5CheckSum(kAbcBytes), Utilities::GetMD5CheckSum("abc"));
}

}  // namespace
