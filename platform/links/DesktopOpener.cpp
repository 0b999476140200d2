#include "DesktopOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr const char* kOpener = "xdg-open";

// The opener's full path from PATH, found before forking so the child only calls exec.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') continue;  // never a relative folder of PATH
        const std::string candidate = (std::filesystem::path(folder) / program).string();
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

bool DesktopOpener::Open(const std::string& link) {
    const std::string program = FindOnPath(kOpener);
    if (program.empty()) {
        engine::Log::Error(std::string("[links] ") + kOpener + " is not installed; the link is not opened");
        return false;
    }
    std::string name = kOpener;
    std::string argument = link;
    char* const argv[] = {name.data(), argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        engine::Log::Error("[links] cannot start the desktop's opener");
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec. The middle process exits at once, so the
        // opener is adopted by init and never left for us to reap.
        if (fork() == 0) {
            execv(program.c_str(), argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace platform
