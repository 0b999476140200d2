#include "VoiceSynthesiser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;

extern char** environ;

namespace {

// Part of every cache name: changing how lines are spoken or encoded makes old entries unused.
constexpr const char* kRecipe = "slt-hts+espeak-ng-es+lame-m-48k/1";
constexpr const char* kFestivalVoice = "(voice_cmu_us_slt_arctic_hts)";

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool NonEmptyFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 44;
}

// A temporary name beside the target, so a finished file appears in one rename.
fs::path Beside(const fs::path& target, const std::string& suffix) {
    return target.parent_path() / (target.filename().string() + "." + std::to_string(::getpid()) + suffix);
}

}  // namespace

VoiceSynthesiser::VoiceSynthesiser(fs::path cache) : cache_(std::move(cache)) {}

bool VoiceSynthesiser::KnowsLanguage(const std::string& language) {
    return language == "English" || language == "Spanish";
}

std::string VoiceSynthesiser::CacheName(const Line& line) {
    std::ostringstream name;
    name << std::hex << std::setw(16) << std::setfill('0')
         << Fnv1a(std::string(kRecipe) + '\n' + line.language + '\n' + line.text) << ".mp3";
    return name.str();
}

bool VoiceSynthesiser::Fail(std::string error) {
    error_ = std::move(error);
    return false;
}

bool VoiceSynthesiser::RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Their chatter would bury the build's own lines; a failure is told by the missing output instead.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool VoiceSynthesiser::Synthesise(const Line& line, const fs::path& mp3) {
    const fs::path text = Beside(mp3, ".txt"), wav = Beside(mp3, ".wav");
    {
        std::ofstream out(text, std::ios::trunc);
        out << line.text << '\n';
        if (!out) return Fail(text.string() + ": could not be written");
    }
    bool spoken = false;
    if (line.language == "English" && !festivalFailed_) {
        RunProgram({"text2wave", "-eval", kFestivalVoice, "-o", wav.string(), text.string()});
        spoken = NonEmptyFile(wav);
        if (!spoken) {
            festivalFailed_ = true;
            warnings_.push_back(
                "festival's voice cmu_us_slt_arctic_hts did not speak (festival and festvox-us-slt-hts "
                "installed?); English voice-overs use espeak-ng");
        }
    }
    if (!spoken) {
        const char* voice = line.language == "Spanish" ? "es" : "en-us";
        RunProgram({"espeak-ng", "-v", voice, "-w", wav.string(), "-f", text.string()});
        spoken = NonEmptyFile(wav);
    }
    std::error_code ignored;
    fs::remove(text, ignored);
    if (!spoken) {
        fs::remove(wav, ignored);
        return Fail("\"" + line.text + "\" (" + line.language + "): no synthesiser spoke it (espeak-ng installed?)");
    }
    const fs::path encoded = Beside(mp3, ".part.mp3");
    const bool ok =
        RunProgram({"lame", "--quiet", "-m", "m", "-b", "48", wav.string(), encoded.string()}) && NonEmptyFile(encoded);
    fs::remove(wav, ignored);
    if (!ok) {
        fs::remove(encoded, ignored);
        return Fail("\"" + line.text + "\": lame could not encode it (lame installed?)");
    }
    std::error_code error;
    fs::rename(encoded, mp3, error);
    if (error) {
        fs::remove(encoded, ignored);
        return Fail(mp3.string() + ": " + error.message());
    }
    ++spoken_;
    return true;
}

bool VoiceSynthesiser::Speak(const Line& line, const fs::path& to) {
    error_.clear();
    if (!KnowsLanguage(line.language))
        return Fail("\"" + line.text + "\": no voice for the language \"" + line.language + "\"");
    if (line.text.empty()) return Fail(line.file + ": has no text to speak");
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (cache_.empty()) return Synthesise(line, to);
    fs::create_directories(cache_, error);
    const fs::path cached = cache_ / CacheName(line);
    if (NonEmptyFile(cached)) {
        ++fromCache_;
    } else if (!Synthesise(line, cached)) {
        return false;
    }
    fs::copy_file(cached, to, fs::copy_options::overwrite_existing, error);
    if (error) return Fail(to.string() + ": " + error.message());
    return true;
}
