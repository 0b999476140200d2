/*
 * Checks that the composer turns an address, subject and body into one percent-encoded mailto
 * link, or into an empty string when the address is refused. Calls are recorded with the plain
 * text, before encoding.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "platform/links/DesktopMailComposer.h"

namespace {

class DesktopMailComposerTest : public testsupport::WorldTest {
protected:
    platform::DesktopMailComposer mail{world, platform::PlatformSettings{}};
};

TEST_F(DesktopMailComposerTest, BuildsAMailtoLinkWithEncodedSubjectAndBody) {
    EXPECT_EQ(mail.Compose("support@example.org", "Feedback: Mossy Pip 1.19", "Hello,\nI like it & more"),
              "mailto:support@example.org?subject=Feedback%3A%20Mossy%20Pip%201.19&body=Hello%2C%0AI%20like%"
              "20it%20%26%20more");
    const auto* call = mail.Calls().Last("Compose");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args["subject"], "Feedback: Mossy Pip 1.19");
}

TEST_F(DesktopMailComposerTest, AddressesThatCouldAddHeadersAreRefused) {
    // An address needs exactly one @ with text on both sides, and no space, line break or question
    // mark.
    for (const char* to : {"a@example.org?bcc=x@evil.org", "a@example.org\nBcc: x", "a b@example.org", "noat",
                           "@example.org", "a@", "a@b@c", ""}) {
        EXPECT_EQ(mail.Compose(to, "s", "b"), "") << to;
    }
    EXPECT_EQ(mail.Calls().Count("Compose"), 8u);
}

}  // namespace
