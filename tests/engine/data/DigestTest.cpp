/*
 * Checks the MD5 and SHA-256 digests and their hex form against known results, and Base64 in both
 * directions, including that malformed text decodes to nothing.
 */
#include "engine/data/Digest.h"

#include <gtest/gtest.h>

#include "engine/data/Base64.h"

namespace {

using engine::Base64;
using engine::Digest;

TEST(DigestTest, KnownVectors) {
    EXPECT_EQ(Digest::Hex(Digest::Md5(""), Digest::Case::Lower), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Hex(Digest::Md5("abc"), Digest::Case::Upper), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Digest::Hex(Digest::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::vector<std::uint8_t> bytes{0x61, 0x62, 0x63};
    EXPECT_EQ(Digest::Md5(bytes), Digest::Md5("abc"));
}

struct Base64Case {
    // A std::string, so that plain bytes may include a NUL; the last case gives its length of 3
    // explicitly.
    std::string plain;
    std::string encoded;
};

class Base64Vectors : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Vectors, EncodeAndDecodeBothWays) {
    EXPECT_EQ(Base64::Encode(GetParam().plain), GetParam().encoded);
    auto decoded = Base64::Decode(GetParam().encoded);
    // An empty input decodes to an empty value that is still present, unlike a failure, which has
    // no value to dereference.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), GetParam().plain);
}

// RFC 4648 test vectors, plus bytes that need '+' and '/' and a NUL.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                           Base64Case{"foo", "Zm9v"}, Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{std::string("\xfb\xff\x00", 3), "+/8A"}));

TEST(Base64Test, LongInputHasNoLineBreaks) {
    const std::string encoded = Base64::Encode(std::string(1000, 'x'));
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    // 1000 bytes make 334 groups of three, the last one padded, and 334 * 4 is 1336.
    EXPECT_EQ(encoded.size(), 1336u);
}

TEST(Base64Test, MalformedTextGivesNothing) {
    // Covers wrong lengths and padding, white space, '=' before the end, and a character outside
    // the alphabet.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9v", "Zm9v====", "=Zm9", "Zm=v", "Zm9*"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

}  // namespace
