/*
 * Checks how a list of switches turns into run options, or into an exit code when there is nothing
 * to run. Most cases go through one helper that parses against a fixed environment, so the
 * defaults they expect do not depend on the machine. The choice of data folder is tested on its
 * own with several environments, while the log is captured to see whether the fallback to the
 * working folder was reported.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "LogCapture.h"

namespace app {
namespace {

// In order: the XDG data folder, the home folder and the bundled content's address. The default
// data folder and content base expected below come from these values.
const CommandLine::Environment kEnv{"/xdg", "/home/kid", "file:///opt/content"};

// Puts the program name in front, since argument 0 is not a switch. The list is taken by value, so
// the caller's own copy keeps its first switch for failure messages. Ordinary output and errors
// are joined into one text, so a test using it does not tell which stream a line went to.
CommandLine::Result ParseArgs(std::vector<const char*> args, std::string* outText = nullptr) {
    args.insert(args.begin(), "merrowin");
    std::ostringstream out, err;
    auto result = CommandLine::Parse(static_cast<int>(args.size()), args.data(), kEnv, out, err);
    if (outText) *outText = out.str() + err.str();
    return result;
}

TEST(CommandLineTest, DefaultsToMerrowinEditionBundledContentAndXdgDataFolder) {
    auto result = ParseArgs({});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->packageId, "com.brelmor.merrowin");
    EXPECT_EQ(result.options->dataDir, "/xdg/merrowin/com.brelmor.merrowin");
    EXPECT_EQ(result.options->contentBase, "file:///opt/content");
    EXPECT_FALSE(result.options->headless);
    // The bounds and the seed are optionals: unset is a different state from zero.
    EXPECT_FALSE(result.options->seconds);
    EXPECT_FALSE(result.options->frames);
    EXPECT_FALSE(result.options->seed);
    EXPECT_EQ(result.options->language, "") << "the saved language";
}

TEST(CommandLineTest, EditionPicksPackageId) {
    struct Case {
        const char* edition;
        const char* packageId;
    };
    for (const auto& c : {Case{"merrowin", "com.brelmor.merrowin"}, Case{"mossy-pip", "com.lunabell.pebblix"}}) {
        auto result = ParseArgs({"--edition", c.edition});
        ASSERT_TRUE(result.options) << c.edition;
        EXPECT_EQ(result.options->packageId, c.packageId);
        // The package id is the last part of the data folder, which keeps the saves of the two
        // editions apart.
        EXPECT_EQ(result.options->dataDir.filename(), c.packageId);
    }
}

TEST(CommandLineTest, RejectsUnknownEditionAndNegativeBounds) {
    // One row for each kind of refusal: an unknown name, a negative number, text where a number
    // belongs, and an unknown switch. Each has to give no options together with a nonzero exit
    // code.
    for (auto args : {std::vector<const char*>{"--edition", "other"}, std::vector<const char*>{"--seconds", "-1"},
                      std::vector<const char*>{"--frames", "-1"}, std::vector<const char*>{"--frames", "x"},
                      std::vector<const char*>{"--seed", "-3"}, std::vector<const char*>{"--no-such-switch"}}) {
        auto result = ParseArgs(args);
        EXPECT_FALSE(result.options) << args[0] << " " << args.back();
        EXPECT_NE(result.exitCode, 0) << args[0] << " " << args.back();
    }
}

TEST(CommandLineTest, ReadsRunBoundsAndSwitches) {
    auto result = ParseArgs({"--headless",
                             "--realtime",
                             "--offline",
                             "--seconds",
                             "2.5",
                             "--frames",
                             "90",
                             "--until-scene",
                             "MainMenu",
                             "--data-dir",
                             "/tmp/d",
                             "--content",
                             "http://127.0.0.1:8080/content//",
                             "--screenshot-dir",
                             "shots",
                             "--seed",
                             "7",
                             "--language",
                             "Spanish",
                             "--frame-stats",
                             "frames.tsv"});
    ASSERT_TRUE(result.options);
    const auto& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.realtime);
    EXPECT_TRUE(o.offline);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 90);
    EXPECT_EQ(o.untilScene, "MainMenu");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // Both trailing slashes given above are dropped, so paths starting with a slash can be
    // appended to the base.
    EXPECT_EQ(o.contentBase, "http://127.0.0.1:8080/content");
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.language, "Spanish");
    EXPECT_EQ(o.frameStats, "frames.tsv");
}

TEST(CommandLineTest, DataFolderFallsBackToLocalShare) {
    const auto cwd = std::filesystem::current_path() / "merrowin" / "com.lunabell.pebblix";
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path folder;
        bool logged;  // the working folder is used, which the log names
    };
    // An XDG folder counts only when it is an absolute path, so "xdg" and "./xdg" are passed over
    // for the home folder. When the home folder is not absolute either, as with "kid", the working
    // folder is taken.
    const Case cases[] = {
        {"", "/home/kid", "/home/kid/.local/share/merrowin/com.lunabell.pebblix", false},
        {"/xdg", "/home/kid", "/xdg/merrowin/com.lunabell.pebblix", false},
        {"xdg", "/home/kid", "/home/kid/.local/share/merrowin/com.lunabell.pebblix", false},
        {"./xdg", "/home/kid", "/home/kid/.local/share/merrowin/com.lunabell.pebblix", false},
        {"xdg", "kid", cwd, true},
        {"", "", cwd, true},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so the line logged by the fifth row cannot satisfy the
        // sixth.
        testsupport::LogCapture log;
        EXPECT_EQ(CommandLine::DefaultDataDir({c.xdgDataHome, c.home, ""}, "com.lunabell.pebblix"), c.folder)
            << "XDG_DATA_HOME=" << c.xdgDataHome << " HOME=" << c.home;
        EXPECT_EQ(log.Contains(cwd.string()), c.logged) << "XDG_DATA_HOME=" << c.xdgDataHome << " HOME=" << c.home;
    }
}

TEST(CommandLineTest, HelpListsTheSwitchesAndExitsZero) {
    std::string text;
    auto result = ParseArgs({"--help"}, &text);
    // Help also yields no options, yet exits with 0. A caller therefore has to look at the options
    // to know whether to run, not at the exit code.
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
    for (const char* sw : {"--edition", "--data-dir", "--content", "--headless", "--realtime", "--seconds", "--frames",
                           "--until-scene", "--offline"}) {
        EXPECT_NE(text.find(sw), std::string::npos) << sw;
    }
}

}  // namespace
}  // namespace app
