#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "TempDir.h"
#include "WorldTest.h"
#include "content_server/ContentServer.h"

namespace testsupport {

// A world plus a content server on a free loopback port, serving a fresh temporary folder, and a second
// temporary folder as the persistent data folder.
class ContentServerTest : public WorldTest {
public:
    void SetUp() override;

    // Writes a file into the served folder.
    void Serve(std::string_view name, std::string_view content);
    std::string Url(std::string_view path) const { return server.Url(path); }
    // Steps frames until the condition holds or `maxFrames` have run; true when it held.
    bool StepUntil(const std::function<bool()>& condition, long long maxFrames = 600);

    TempDir served;
    TempDir data;
    contentserver::ContentServer server{served.Path()};
};

}  // namespace testsupport
