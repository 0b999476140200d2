/*
 * Checks which links the opener accepts and how an accepted one reaches the desktop. With default
 * settings the opener judges and records links but starts nothing. With windowRun set it looks up
 * xdg-open on PATH, which the test points at its own script that writes its arguments to a file.
 * The last test covers the URL text helpers on their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/links/DesktopLinkOpener.h"
#include "platform/links/UrlText.h"

namespace {

class DesktopLinkOpenerTest : public testsupport::WorldTest {};

TEST_F(DesktopLinkOpenerTest, OnlyWebLinksAreAcceptedAndEveryCallIsRecorded) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched without regard to case, and a host must follow the two slashes. Spaces
    // and line breaks are refused anywhere, and so is text such as --help that a program could
    // take for an option.
    const Case cases[] = {
        {"https://play.example.org/store/apps/details?id=com.lunabell.pebblix", true},
        {"http://127.0.0.1:8080/page.html", true},
        {"HTTPS://Example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"market://details?id=com.brelmor.merrowin", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"mailto:someone@example.org", false},
        {"https:/missing-slash", false},
        {"https:///no-host", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"--help", false},
        {"", false},
    };
    platform::PlatformSettings settings;  // not a window run: nothing is ever started
    platform::DesktopLinkOpener opener(world, settings);
    testsupport::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(opener.OpenUrl(c.url), c.accepted) << c.url;
    ASSERT_EQ(opener.Calls().Count("OpenUrl"), std::size(cases));
    // Refused links are recorded as well, so index 3 of the call list matches index 3 of the
    // table.
    EXPECT_EQ(opener.Calls().Calls()[3].args["url"], "file:///etc/passwd");
    EXPECT_EQ(opener.Calls().Calls()[3].args["accepted"], false);
    EXPECT_EQ(opener.OpenedCount(), 0) << "headless runs and tests open nothing";
    EXPECT_TRUE(log.Contains("refused"));
}

// A window run hands the link to the opener as one argument. A stand-in opener on PATH writes what it was
// given, so no real program ever starts; the link's shell characters must arrive untouched.
TEST_F(DesktopLinkOpenerTest, AWindowRunPassesTheLinkAsOneArgumentWithoutAShell) {
    testsupport::TempDir bin;
    const auto received = bin.Path() / "received.txt";
    const auto opener = bin.Path() / "xdg-open";
    // The script writes to a .tmp file and then renames it, so the waiting loop below cannot see a
    // half-written result. It calls /bin/mv by its full path because PATH will hold nothing but
    // the test's folder.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << received.string()
                          << ".tmp\" && /bin/mv \"" << received.string() << ".tmp\" \"" << received.string() << "\"\n";
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
    // Copied into a string before setenv runs, since the pointer from getenv may no longer be
    // valid after the variable changes.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", bin.Path().c_str(), 1);

    platform::PlatformSettings settings;
    settings.windowRun = true;
    platform::DesktopLinkOpener links(world, settings);
    const std::string url = "https://example.org/a;b?c=$(touch${IFS}x)&d=`id`|e";
    EXPECT_TRUE(links.OpenUrl(url));
    EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(links.OpenedCount(), 1);

    std::string text;
    // The opener runs as a separate process, so its file may appear late; 500 waits of 10 ms allow
    // about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(received);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The script prints its argument count first, so a link split into pieces would give a number
    // other than 1.
    EXPECT_EQ(text, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(bin.Path() / "x"));
}

TEST(UrlTextTest, PercentEncodingLeavesOnlyUnreservedBytes) {
    EXPECT_EQ(platform::UrlText::PercentEncode("Hi there & bye=1?"), "Hi%20there%20%26%20bye%3D1%3F");
    EXPECT_EQ(platform::UrlText::PercentEncode("a-b.c_d~e"), "a-b.c_d~e");
    EXPECT_EQ(platform::UrlText::PercentEncode("line\r\nnext"), "line%0D%0Anext");
    // Encoding works on bytes, not characters: this one letter is two bytes in UTF-8 and becomes
    // two escapes.
    EXPECT_EQ(platform::UrlText::PercentEncode("\xc3\xa9"), "%C3%A9");
    EXPECT_EQ(platform::UrlText::Scheme("HtTp://x"), "http");
    EXPECT_EQ(platform::UrlText::Scheme("no scheme here"), "");
}

}  // namespace
