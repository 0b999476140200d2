/*
 * Turns a play script's name and length into a command line, has the app's own parser read it and
 * runs the app in this process, so a test takes the same path as a start from the shell.
 */
#include "CapturedRun.h"

#include <iostream>
#include <sstream>

#include "AppHost.h"
#include "CommandLine.h"

namespace playtest {

int CapturedRun::Play(const std::filesystem::path& folder, const std::string& script, int seconds,
                      const std::vector<std::string>& extra) {
    // Owns the text that the argument pointers refer to, with the program's name first as in argv.
    std::vector<std::string> words{"merrowin",        "--headless",
                                   "--seconds",       std::to_string(seconds),
                                   "--script",        std::string(MERROWIN_PLAY_DIR) + "/" + script,
                                   "--data-dir",      Data(folder).string(),
                                   "--audio-capture", Wav(folder).string()};
    words.insert(words.end(), extra.begin(), extra.end());
    // Filled only after the extra switches are in: growing the vector of words could move the
    // strings and leave earlier pointers dangling.
    std::vector<const char*> args;
    for (const std::string& word : words) args.push_back(word.c_str());
    std::ostringstream out, err;
    auto parsed = app::CommandLine::Parse(static_cast<int>(args.size()), args.data(),
                                          app::CommandLine::Environment::FromProcess(), out, err);
    if (!parsed.options) {
        std::cerr << err.str();
        return -1;
    }
    return app::AppHost(*parsed.options).Run();
}

}  // namespace playtest
