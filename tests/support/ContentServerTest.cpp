/*
 * Starts the server before each test, fills the folder it serves and steps frames while a test
 * waits for an answer.
 */
#include "ContentServerTest.h"

#include <fstream>

namespace testsupport {

void ContentServerTest::SetUp() { ASSERT_TRUE(server.Start()) << "no free loopback port"; }

void ContentServerTest::Serve(std::string_view name, std::string_view content) {
    const auto path = served.Path() / std::string(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

bool ContentServerTest::StepUntil(const std::function<bool()>& condition, long long maxFrames) {
    for (long long i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Counts a condition that the last step made true; with `maxFrames` at 0 this is the only
    // check.
    return condition();
}

}  // namespace testsupport
