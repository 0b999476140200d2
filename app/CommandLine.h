#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "RunOptions.h"

namespace app {

// Reads the app's switches. Defaults that depend on the environment are resolved here, so the rest of
// the app only ever sees complete options.
class CommandLine {
public:
    struct Environment {
        std::string xdgDataHome;  // empty when unset
        std::string home;
        std::string bundledContentBase;
        static Environment FromProcess();
    };

    struct Result {
        std::optional<RunOptions> options;  // empty: do not run, exit with exitCode
        int exitCode = 0;
    };

    static Result Parse(int argc, const char* const* argv, const Environment& env, std::ostream& out,
                        std::ostream& err);

    static std::optional<std::string> PackageIdForEdition(std::string_view edition);
    // <base>/merrowin/<package id>, base an absolute $XDG_DATA_HOME, else an absolute $HOME/.local/share,
    // else the working folder (with one log line naming the folder).
    static std::filesystem::path DefaultDataDir(const Environment& env, std::string_view packageId);
};

}  // namespace app
