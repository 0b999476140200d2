// The speech package's report of the speech-recognition authorisation: two texts are stored, others not.
#include "letters_speech/voice/SpeechToText.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "tests/foundation/FoundationTest.h"

namespace {

// Feeds reports to the static SpeechToText and reads back the stored number, for which it needs no
// more than the foundation world.
class SpeechToTextTest : public testsupport::FoundationTest {};

TEST_F(SpeechToTextTest, GrantedStoresOneDeniedZeroAndAnythingElseNothing) {
    struct Case {
        const char* report;
        int stored;  // -1: nothing stored
    };
    const Case cases[] = {{"Permission Granted", 1}, {"Permission Denied", 0}, {"permission granted", -1}, {"", -1}};
    int events = 0;
    const auto key = SpeechToText::onPermissionResult.Add([&events](const std::string&) { ++events; });
    for (const Case& c : cases) {
        // The value of the case before would otherwise remain: the 0 from "Permission Denied"
        // would be read where the lower-case text has to leave the fallback of -1.
        engine::PlayerPrefs::DeleteKey(SpeechToText::kGrantedKey);
        SpeechToText::GetPermissionResults(c.report);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SpeechToText::kGrantedKey, -1), c.stored) << c.report;
    }
    EXPECT_EQ(events, 4) << "every report raises the event";
    // The event is static and the handler holds a reference to the local counter, so it must not
    // outlive this test.
    SpeechToText::onPermissionResult.Remove(key);
}

}  // namespace
