/*
 * Checks which addresses the link filter accepts, and that a refused one stops short of the
 * platform's link opener. A table exercises IsAllowed alone, then Open is called in a test world
 * while OpenUrl calls are counted.
 */
#include "ui/popups/ExternalLink.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "platform/Platform.h"

namespace {

TEST(ExternalLinkTest, OnlyWebAndStoreLinksAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    constexpr Case cases[] = {
        {"https://play.example.org/store/apps/details?id=com.brelmor.other", true},
        {"http://apps.example.org/kite", false},
        {"HTTPS://apps.example.org/kite", true},
        {"market://details?id=com.brelmor.other", true},
        {"market:", false},
        {"market://details?id=a b", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"ftp://files.example.org/app.apk", false},
        {"/home/child/Documents", false},
        {"", false},
        {"https://", false},
        {"https://apps.example.org/a b", false},
        {"https://apps.example.org/\n--new-window", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ExternalLink::IsAllowed(c.url), c.allowed) << c.url;
}

class ExternalLinkOpenTest : public testsupport::WorldTest {};

TEST_F(ExternalLinkOpenTest, RefusedLinksNeverReachTheOpener) {
    auto& opener = world.Service<platform::Platform>().Get<platform::LinkOpener>();
    // Compared as a difference, so earlier calls don't matter: the refused link adds 0, the market
    // link 1.
    const auto before = opener.Calls().Count("OpenUrl");
    EXPECT_FALSE(ExternalLink::Open("file:///etc/passwd"));
    EXPECT_EQ(opener.Calls().Count("OpenUrl"), before);
    ExternalLink::Open("market://details?id=com.brelmor.other");
    EXPECT_EQ(opener.Calls().Count("OpenUrl"), before + 1);
}

}  // namespace
