#include <iostream>

#include "AppHost.h"
#include "CommandLine.h"

int main(int argc, char** argv) {
    auto parsed =
        app::CommandLine::Parse(argc, argv, app::CommandLine::Environment::FromProcess(), std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    return app::AppHost(std::move(*parsed.options)).Run();
}
