#include <iostream>

#include "AppHost.h"
#include "CommandLine.h"
#include "ContentFolderCheck.h"
#include "engine/core/Log.h"

namespace {
// A headless run whose content cannot start the app at all.
constexpr int kUnusableContentExit = 1;
}  // namespace

int main(int argc, char** argv) {
    auto parsed =
        app::CommandLine::Parse(argc, argv, app::CommandLine::Environment::FromProcess(), std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    // Without this a headless run (the tour) on such a folder ends in the start-up dialog and exits with 0.
    if (parsed.options->headless) {
        if (auto problem = app::ContentFolderCheck::Problem(parsed.options->contentBase)) {
            engine::Log::Error(*problem);
            return kUnusableContentExit;
        }
    }
    return app::AppHost(std::move(*parsed.options)).Run();
}
