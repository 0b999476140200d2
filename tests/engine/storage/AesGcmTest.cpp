/*
 * Seals texts with AES-GCM and opens them again, then checks that a change to the key, the sealed
 * bytes or the associated name makes opening fail. A sealed value is laid out as nonce, ciphertext
 * and tag, and the tamper cases rely on that order to pick the byte they flip.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/AesGcm.h"

namespace {

using engine::AesGcm;

TEST(AesGcmTest, SealedTextOpensWithTheSameKeyAndNameOnly) {
    const auto key = AesGcm::NewKey();
    ASSERT_EQ(key.size(), AesGcm::kKeySize);
    // The last text needs its length of 10 given, because a string built from the bare literal
    // would stop at the NUL after 3 characters.
    for (const std::string& text :
         {std::string(), std::string("a"), std::string(1000, 'z'), std::string("nul\0inside", 10)}) {
        auto sealed = AesGcm::Seal(key, text, "name");
        ASSERT_TRUE(sealed);
        // GCM does not pad, so the ciphertext is as long as the text and an empty text still takes
        // a nonce and a tag.
        EXPECT_EQ(sealed->size(), AesGcm::kNonceSize + text.size() + AesGcm::kTagSize);
        EXPECT_EQ(AesGcm::Open(key, *sealed, "name"), text);
    }
}

TEST(AesGcmTest, EachSealUsesAFreshNonce) {
    const auto key = AesGcm::NewKey();
    // Two failed seals would compare equal, so this also fails if neither call produced anything.
    EXPECT_NE(AesGcm::Seal(key, "same text", "k"), AesGcm::Seal(key, "same text", "k"));
    EXPECT_NE(AesGcm::NewKey(), key);
}

struct TamperCase {
    const char* name;
    void (*tamper)(AesGcm::Bytes& key, AesGcm::Bytes& sealed, std::string& associated);
};

class AesGcmTamper : public testing::TestWithParam<TamperCase> {};

TEST_P(AesGcmTamper, AnythingAlteredFailsToOpen) {
    auto key = AesGcm::NewKey();
    auto sealed = *AesGcm::Seal(key, "secret text", "token");
    std::string associated = "token";
    GetParam().tamper(key, sealed, associated);
    EXPECT_FALSE(AesGcm::Open(key, sealed, associated));
}

// The flipped cipher byte is the third of the 11 that "secret text" takes. "Truncated" leaves one
// byte less than a nonce and a tag need together, too short even for an empty text. "ShortKey" has
// 16 bytes, a length AES itself knows but this class refuses.
INSTANTIATE_TEST_SUITE_P(
    , AesGcmTamper,
    testing::Values(TamperCase{"NonceByte", [](auto&, auto& s, auto&) { s[0] ^= 1; }},
                    TamperCase{"CipherByte", [](auto&, auto& s, auto&) { s[AesGcm::kNonceSize + 2] ^= 0x80; }},
                    TamperCase{"TagByte", [](auto&, auto& s, auto&) { s.back() ^= 1; }},
                    TamperCase{"Truncated",
                               [](auto&, auto& s, auto&) { s.resize(AesGcm::kNonceSize + AesGcm::kTagSize - 1); }},
                    TamperCase{"OtherKey", [](auto& k, auto&, auto&) { k = AesGcm::NewKey(); }},
                    TamperCase{"OtherName", [](auto&, auto&, auto& a) { a = "other"; }},
                    TamperCase{"ShortKey", [](auto& k, auto&, auto&) { k.resize(16); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AesGcmTest, AKeyOfTheWrongSizeSealsNothing) {
    EXPECT_FALSE(AesGcm::Seal(AesGcm::Bytes(16, 1), "text", ""));
    EXPECT_FALSE(AesGcm::Seal({}, "text", ""));
}

}  // namespace
