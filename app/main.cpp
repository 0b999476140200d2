#include <iostream>

#include "CommandLine.h"

int main(int argc, char** argv) {
    const auto parsed =
        app::CommandLine::Parse(argc, argv, app::CommandLine::Environment::FromProcess(), std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    std::cerr << "merrowin: no scenes are registered yet, nothing to run\n";
    return parsed.options->untilScene.empty() ? 0 : 1;
}
