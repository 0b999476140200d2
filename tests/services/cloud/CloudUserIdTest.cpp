/*
 * Checks how CloudUserId turns a device id into a keyed digest. The key lives in an encrypted
 * preference, so the tests steer the result by writing, deleting or damaging that one preference
 * before they call For.
 */
#include <gtest/gtest.h>

#include <string>

#include "CloudServicesTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/cloud/CloudUserId.h"

namespace {

constexpr const char* kDeviceId = "6f1c2a7e-93b4-4d2f-8a51-0c3e9b7d2f10";

class CloudUserIdTest : public servicestest::CloudServicesTest {};

TEST_F(CloudUserIdTest, TheIdIsAKeyedDigestThatNeverShowsTheDeviceId) {
    // The key bytes 0..31; the value an independent HMAC-SHA-256 gives for them.
    engine::PlayerPrefs::SetEncryptedString(CloudUserId::kKeyPreference,
                                            "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
    EXPECT_EQ(CloudUserId::For(kDeviceId), "27748f33d194ce2d3884eb43c98f496a9470b4a941e65a6e238f902229a08afa");
}

TEST_F(CloudUserIdTest, OneInstallKeepsItsIdAndANewInstallGetsAnother) {
    const std::string first = CloudUserId::For(kDeviceId);
    // A SHA-256 digest is 32 bytes, written here as two hex characters each, which gives 64.
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find("6f1c2a7e"), std::string::npos);
    EXPECT_EQ(CloudUserId::For(kDeviceId), first);
    // The key is kept sealed, never as a plain value.
    EXPECT_EQ(engine::PlayerPrefs::GetString(CloudUserId::kKeyPreference), "");
    EXPECT_FALSE(engine::PlayerPrefs::GetEncryptedString(CloudUserId::kKeyPreference).empty());

    engine::PlayerPrefs::DeleteKey(CloudUserId::kKeyPreference);  // as a fresh install has no key
    // The device id is the same as before, so a different result can only come from a new key.
    const std::string second = CloudUserId::For(kDeviceId);
    EXPECT_EQ(second.size(), 64u);
    EXPECT_NE(second, first);
}

TEST_F(CloudUserIdTest, ADamagedKeyIsReplacedAndNoDeviceIdGivesNoId) {
    engine::PlayerPrefs::SetEncryptedString(CloudUserId::kKeyPreference, "not base64 at all");
    EXPECT_EQ(CloudUserId::For(kDeviceId).size(), 64u);
    // Without a device id the result is empty, not the digest of an empty text.
    EXPECT_EQ(CloudUserId::For(""), "");
}

}  // namespace
