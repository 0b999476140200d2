#include <iostream>

#include "AppHost.h"
#include "CommandLine.h"
#include "ContentFolderCheck.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace {
// A run whose content cannot start the app at all.
constexpr int kUnusableContentExit = 1;
}  // namespace

int main(int argc, char** argv) {
    auto parsed =
        app::CommandLine::Parse(argc, argv, app::CommandLine::Environment::FromProcess(), std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    // Without this a run on such a folder ends in the start-up road's offline or error dialog, which names
    // nothing that is missing, and a headless one (the tour) exits with 0.
    if (auto problem = app::ContentFolderCheck::Problem(parsed.options->contentBase)) {
        engine::Log::Error(*problem);
        if (!parsed.options->headless) engine::Window::ShowError("Merrowin cannot start", *problem);
        return kUnusableContentExit;
    }
    return app::AppHost(std::move(*parsed.options)).Run();
}
