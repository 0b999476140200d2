/*
 * Turns a line of text into an MP3, from the cache when it can and otherwise by way of a temporary
 * WAV that lame encodes. Speak tries the voices of the language in turn, and SpeakTimed accepts
 * festival alone because it also needs word times. Both clear error_ first, and festivalFailed_,
 * once set by either, keeps this object from starting festival again. Outputs are written under a
 * name from Beside and then renamed into place. An object has no locking, so it belongs to one
 * thread at a time.
 */
#include "VoiceSynthesiser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "FestivalSession.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

// The voice is spelled again in kFestivalEnglish, which goes into the cache names. Change both
// together, or clips of the old voice would still be found.
constexpr const char* kFestivalVoice = "cmu_us_slt_arctic_hts";

// The result names files that later builds look up, so it must be the same in every run, which
// std::hash does not promise. Changing either constant makes the existing cache useless.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Judges both WAVs and MP3s; 44 bytes or fewer count as empty. The error code keeps a missing file
// from throwing.
bool NonEmptyFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 44;
}

// Tells the workers of one process apart in temporary names.
std::atomic<long> nextWorker{0};

}  // namespace

VoiceSynthesiser::VoiceSynthesiser(fs::path cache)
    : cache_(std::move(cache)), festival_(std::make_unique<FestivalSession>(kFestivalVoice)) {
    // Each object gets its own million numbers: the third one made in a process counts from
    // 2000001. With the process id in the name, temporaries of two workers do not collide.
    temporaries_ = nextWorker.fetch_add(1) * 1000000;
}

// Defined here because the header only declares FestivalSession, and unique_ptr needs the whole
// type to delete it.
VoiceSynthesiser::~VoiceSynthesiser() = default;

// Speak gives any known language other than Spanish the English voices, so a language added here
// needs its own branch there.
bool VoiceSynthesiser::KnowsLanguage(const std::string& language) {
    return language == "English" || language == "Spanish";
}

std::string VoiceSynthesiser::CacheName(const Line& line, const Voice& voice) {
    std::ostringstream name;
    // The newlines keep the fields apart, so text moved from one field to the next changes the
    // hash. line.file is left out, so equal texts for two places share a clip. Padding to 16
    // digits keeps the names equally long.
    name << std::hex << std::setw(16) << std::setfill('0')
         << Fnv1a(std::string(voice.name) + '\n' + voice.settings + '\n' + line.language + '\n' + line.text) << ".mp3";
    return name.str();
}

bool VoiceSynthesiser::Fail(std::string error) {
    error_ = std::move(error);
    return false;
}

// For a.mp3, process 71 and number 5 this gives a.mp3.71-5.wav. Staying in the target's folder
// keeps the later rename within one file system.
fs::path VoiceSynthesiser::Beside(const fs::path& target, const std::string& suffix) {
    return target.parent_path() / (target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                   std::to_string(++temporaries_) + suffix);
}

// Leaves error_ alone, so the caller decides: Speak reports a failed copy out of the cache but
// lets a failed copy into it pass.
bool VoiceSynthesiser::CopyWhole(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const fs::path copy = Beside(to, ".part.mp3");
    fs::copy_file(from, copy, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(copy, to, error);
    if (!error) return true;
    fs::remove(copy, error);
    return false;
}

bool VoiceSynthesiser::RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which must stay unchanged until the program has been
    // started. The cast is there because the call takes char*, though it does not modify the
    // strings.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Their chatter would bury the build's own lines; a failure is told by the missing output instead.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Searches PATH and returns an error number instead of setting errno. A program that is not
    // installed shows up either here or as a child that exits with 127; both end in false.
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    // A signal may interrupt the wait; trying again makes sure the child is reaped and its status
    // read.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool VoiceSynthesiser::SpeakWav(const Line& line, const Voice& voice, const fs::path& wav) {
    // Voices are told apart by address, so `voice` must be one of the class's own constants. A
    // copy of one would be spoken as espeak-ng's English.
    if (&voice == &kFestivalEnglish) return festival_->Speak(line.text, wav);
    const fs::path text = Beside(wav, ".txt");
    {
        std::ofstream out(text, std::ios::trunc);
        out << line.text << '\n';
        // Setting error_ here makes Speak give up, while a synthesiser that merely stays silent
        // leaves it empty and the next voice gets its turn.
        if (!out) return Fail(text.string() + ": could not be written");
    }
    // espeak-ng starts in milliseconds, and its one output file per run is what tells lines apart.
    const char* name = &voice == &kEspeakSpanish ? "es" : "en-us";
    // The exit status is not looked at; the size of the WAV decides.
    RunProgram({"espeak-ng", "-v", name, "-w", wav.string(), "-f", text.string()});
    std::error_code ignored;
    fs::remove(text, ignored);
    return NonEmptyFile(wav);
}

bool VoiceSynthesiser::Encode(const fs::path& wav, const fs::path& mp3) {
    const fs::path encoded = Beside(mp3, ".part.mp3");
    std::error_code ignored;
    const bool ok =
        RunProgram({"lame", "--quiet", "-m", "m", "-b", "48", wav.string(), encoded.string()}) && NonEmptyFile(encoded);
    if (!ok) {
        fs::remove(encoded, ignored);
        return Fail("\"" + wav.string() + "\": lame could not encode it (lame installed?)");
    }
    std::error_code error;
    fs::rename(encoded, mp3, error);
    if (error) {
        fs::remove(encoded, ignored);
        return Fail(mp3.string() + ": " + error.message());
    }
    return true;
}

bool VoiceSynthesiser::Speak(const Line& line, const fs::path& to) {
    error_.clear();
    if (!KnowsLanguage(line.language))
        return Fail("\"" + line.text + "\": no voice for the language \"" + line.language + "\"");
    if (line.text.empty()) return Fail(line.file + ": has no text to speak");
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (!cache_.empty()) fs::create_directories(cache_, error);
    // The voices to try in turn, each first in the cache and then spoken. A clip is cached under the voice
    // that spoke it, and espeak-ng's English is looked up only once festival has failed here, so festival's
    // voice replaces the stand-in as soon as it is installed.
    std::vector<const Voice*> voices;
    if (line.language == "Spanish") {
        voices = {&kEspeakSpanish};
    } else {
        voices = {&kFestivalEnglish, &kEspeakEnglish};
    }
    for (const Voice* voice : voices) {
        // Passes over festival's cache entries too, so the rest of this worker's English lines go
        // to espeak-ng.
        if (voice == &kFestivalEnglish && festivalFailed_) continue;
        const fs::path cached = cache_.empty() ? fs::path() : cache_ / CacheName(line, *voice);
        if (!cached.empty() && NonEmptyFile(cached)) {
            if (!CopyWhole(cached, to)) return Fail(to.string() + ": could not be written");
            ++fromCache_;
            return true;
        }
        const fs::path wav = Beside(to, ".wav");
        const bool spoken = SpeakWav(line, *voice, wav);
        // An error text means our own files failed, which another voice would not cure.
        if (!spoken && !error_.empty()) {
            fs::remove(wav, error);
            return false;
        }
        if (!spoken) {
            fs::remove(wav, error);
            if (voice == &kFestivalEnglish) {
                // The flag also keeps the warning to one per object, as this branch is not reached
                // again.
                festivalFailed_ = true;
                warnings_.push_back(
                    "festival's voice cmu_us_slt_arctic_hts did not speak (festival and festvox-us-slt-hts "
                    "installed?); English voice-overs use espeak-ng");
            }
            continue;
        }
        const bool encoded = Encode(wav, to);
        fs::remove(wav, error);
        // No other voice is tried, since its WAV would need lame as well.
        if (!encoded) return false;
        ++spoken_;
        // On failure the tree still has its clip; the next build speaks it again.
        if (!cached.empty()) CopyWhole(to, cached);
        return true;
    }
    return Fail("\"" + line.text + "\" (" + line.language + "): no synthesiser spoke it (espeak-ng installed?)");
}

namespace {

// The loop must stop at the end of the file. "0.2 0.5" is accepted, while "0.2 x" stops early
// without reaching the end and is refused, as are an empty and a missing file.
bool ReadWordStarts(const fs::path& file, std::vector<float>& starts) {
    std::ifstream in(file);
    starts.clear();
    for (float start = 0; in >> start;) starts.push_back(start);
    return in.eof() && !starts.empty();
}

}  // namespace

bool VoiceSynthesiser::SpeakTimed(const Line& line, const fs::path& to, std::vector<float>& wordStarts) {
    error_.clear();
    wordStarts.clear();
    if (line.language != "English") return Fail("\"" + line.text + "\": timed words are spoken in English only");
    if (line.text.empty()) return Fail(line.file + ": has no text to speak");
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (!cache_.empty()) fs::create_directories(cache_, error);
    // Speak uses the same name for festival's clips but stores no times, so a clip it cached is
    // spoken again here and then gets them.
    const fs::path cached = cache_.empty() ? fs::path() : cache_ / CacheName(line, kFestivalEnglish);
    const fs::path cachedTimes = cached.empty() ? fs::path() : fs::path(cached).replace_extension(".words");
    if (!cached.empty() && NonEmptyFile(cached) && ReadWordStarts(cachedTimes, wordStarts)) {
        if (!CopyWhole(cached, to)) return Fail(to.string() + ": could not be written");
        ++fromCache_;
        return true;
    }
    const fs::path wav = Beside(to, ".wav");
    const bool spoken = !festivalFailed_ && festival_->SpeakTimed(line.text, wav, wordStarts);
    if (!spoken || wordStarts.empty()) {
        fs::remove(wav, error);
        // Later calls of Speak on this object skip festival too, and later calls here can only
        // succeed from the cache.
        festivalFailed_ = true;
        return Fail("\"" + line.text +
                    "\": festival's voice cmu_us_slt_arctic_hts did not speak it with word times (festival and "
                    "festvox-us-slt-hts installed?)");
    }
    const bool encoded = Encode(wav, to);
    fs::remove(wav, error);
    if (!encoded) return false;
    ++spoken_;
    if (!cached.empty()) {
        // The times first: a clip in the cache without its times is spoken again, never the other way round.
        const fs::path times = Beside(cachedTimes, ".part");
        {
            std::ofstream out(times, std::ios::trunc);
            for (const float start : wordStarts) out << start << '\n';
        }
        fs::rename(times, cachedTimes, error);
        if (!error) CopyWhole(to, cached);
    }
    return true;
}
