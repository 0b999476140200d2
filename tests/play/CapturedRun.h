#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

// The app itself run headless over the play script `script` (a file of tools/play/) for `seconds`, on the data
// folder "<folder>/data", with everything it mixes captured into CapturedRun::Wav(folder); `extra` switches go
// after those. Returns the app's exit code, or -1 when its command line is refused (the reason is printed).
class CapturedRun {
public:
    static int Play(const std::filesystem::path& folder, const std::string& script, int seconds,
                    const std::vector<std::string>& extra = {});
    static std::filesystem::path Wav(const std::filesystem::path& folder) { return folder / "capture.wav"; }
    static std::filesystem::path Data(const std::filesystem::path& folder) { return folder / "data"; }
};

}  // namespace playtest
