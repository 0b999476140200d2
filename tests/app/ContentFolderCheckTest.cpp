/*
 * Checks that a content folder which cannot start the app is recognised and explained in words.
 * The first two tests call the check directly on folders built for the purpose and look for a
 * telling part of its message. The last one starts the real program through the shell and reads
 * its exit status and output, so it also proves that the check is wired into the start.
 */
#include "ContentFolderCheck.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"

namespace {

constexpr const char* kVersionFile = "bq/pebblix/android/json_cdn_new/Version.json";
constexpr const char* kConfigFile = "bq/pebblix/android/json_cdn_new/MainTest.json";

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the check reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string FileUrl(const std::filesystem::path& folder) {
    std::string url = "file://";
    for (char c : folder.string()) url += c == ' ' ? std::string("%20") : std::string(1, c);
    return url;
}

TEST(ContentFolderCheckTest, AFileBaseNeedsAFolderWithAReadableVersionFileAndConfiguration) {
    struct Case {
        const char* what;
        const char* version;  // nullptr: no such file
        const char* config;
        const char* problem;  // nullptr: usable
    };
    // 500 arrays inside one another are still well-formed JSON, so this file is refused for its
    // depth alone. The string has to outlive the table, which keeps a pointer into it.
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    const Case cases[] = {
        {"usable", R"({"ver": 1.0})", R"({"VideoDataUrl": 5})", nullptr},
        {"no version file", nullptr, "{}", "has no"},
        {"damaged version file", R"({"ver": )", "{}", "is not a JSON object"},
        {"version file not an object", "[1, 2]", "{}", "is not a JSON object"},
        {"no configuration", "{}", nullptr, "has no"},
        {"configuration too deep", "{}", deep.c_str(), "too deeply"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir temp;
        // The space in the name makes the check decode the address before it looks on disk.
        const auto folder = temp.Path() / "My Content";
        // Made even when a row writes no file, so that "has no" speaks of a file and not of the
        // folder.
        std::filesystem::create_directories(folder);
        if (c.version) Write(folder / kVersionFile, c.version);
        if (c.config) Write(folder / kConfigFile, c.config);
        const auto problem = app::ContentFolderCheck::Problem(FileUrl(folder));
        // An empty result means the folder is usable; otherwise it holds the message.
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.what << ": " << problem.value_or("");
        } else {
            ASSERT_TRUE(problem) << c.what;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.what << ": " << *problem;
        }
    }
}

TEST(ContentFolderCheckTest, AMissingFolderIsNamedAndOtherSchemesAreLeftToTheApp) {
    testsupport::TempDir temp;
    const auto missing = temp.Path() / "gone";
    const auto problem = app::ContentFolderCheck::Problem(FileUrl(missing));
    ASSERT_TRUE(problem);
    // The message shows the decoded path followed by the switch it came from, so the user can see
    // what to change.
    EXPECT_NE(problem->find(missing.string() + " (--content"), std::string::npos) << *problem;
    EXPECT_NE(problem->find("does not exist"), std::string::npos) << *problem;
    // Nothing has to listen at this address: an http base yields no problem here.
    EXPECT_FALSE(app::ContentFolderCheck::Problem("http://127.0.0.1:1"));
}

// The app itself: content that cannot start it ends the run with a failure that names what is missing,
// headless (the tour) and in a window (on SDL's dummy display, with no desktop for the error box).
TEST(ContentFolderCheckTest, ARunOnAMissingContentFolderExitsWithAFailureNamingIt) {
    struct Case {
        const char* what;
        const char* switches;
    };
    const Case cases[] = {
        {"headless", "--headless --offline --frames 30"},
        {"window", "--seconds 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir temp;
        // Both display variables are removed so that no desktop is found, and the paths are quoted
        // for the shell. Errors are sent after ordinary output into the same file, which is read
        // back below.
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy '") +
                                    MERROWIN_APP + "' " + c.switches + " --data-dir '" +
                                    (temp.Path() / "data").string() + "' --content '" + FileUrl(temp.Path() / "gone") +
                                    "' > '" + (temp.Path() / "out.txt").string() + "' 2>&1";
        // The result is a wait status and not an exit code, so it has to be taken apart with the W
        // macros.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "the run crashed";
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::ifstream out(temp.Path() / "out.txt");
        const std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find((temp.Path() / "gone").string() + " (--content"), std::string::npos) << text;
        EXPECT_NE(text.find("does not exist"), std::string::npos) << text;
    }
}

}  // namespace
