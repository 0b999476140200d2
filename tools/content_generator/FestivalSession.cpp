/*
 * Runs festival as a child process behind two pipes and talks to it in Scheme. The first Speak or
 * SpeakTimed starts it; each request then sends commands that end by printing a numbered marker,
 * and blocks until that marker comes back. If the start or this exchange fails, dead_ is set and
 * later requests return false at once.
 */
#include "FestivalSession.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

// POSIX leaves this declaration to the program; it passes the generator's environment on to the
// child.
extern char** environ;

namespace {

constexpr std::string_view kMarker = "@@merrowin-line-done ";
constexpr std::string_view kVoiceMarker = "@@merrowin-voice ";
constexpr std::string_view kWordMarker = "@@merrowin-word ";

bool NonEmptyWav(const fs::path& file) {
    std::error_code error;
    // A plain PCM WAV header takes 44 bytes, so a file no larger than that holds no sound.
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 44;
}

}  // namespace

FestivalSession::FestivalSession(std::string voice) : voice_(std::move(voice)) {}

FestivalSession::~FestivalSession() { Stop(); }

std::string FestivalSession::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        // The unsigned cast keeps UTF-8 bytes from counting as control characters. A newline
        // becomes a space, so the literal stays on one line.
        quoted += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return quoted + '"';
}

bool FestivalSession::Start() {
    // A festival that dies must fail its line, not end the generator on the next write.
    ::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    // Close-on-exec keeps the generator's pipe ends out of the child. Otherwise festival would
    // hold the write end of its own input, never see it end, and leave Stop waiting. The copies
    // made by dup2 below do not carry the flag, so stdin and stdout stay open.
    if (::pipe2(toChild, O_CLOEXEC) != 0) return false;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // Its chatter would bury the build's own lines; a failure is told by the missing output instead.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments{"festival", "--pipe"};
    std::vector<char*> argv;
    // The pointers refer into arguments, which must stay unchanged until the spawn call returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int started = posix_spawnp(&child_, argv[0], &actions, nullptr, argv.data(), environ);
    // The child's two ends are closed next. If the generator kept the write end of the answer
    // pipe, the death of festival would never show as end of file in ReadUntil.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (started != 0) {
        child_ = -1;
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return false;
    }
    in_ = ::fdopen(toChild[1], "w");
    out_ = ::fdopen(fromChild[0], "r");
    // Stop closes only the streams, so a descriptor that fdopen did not take over is closed by
    // hand first.
    if (!in_ || !out_) {
        if (!in_) ::close(toChild[1]);
        if (!out_) ::close(fromChild[0]);
        Stop();
        return false;
    }
    // Its output is buffered on a pipe: each answer ends with (fflush nil). An unknown voice is an error festival only
    // mentions on stderr: ask which voice it now speaks with.
    std::fprintf(in_, "(voice_%s)\n(format t \"%s%%s\\n\" current-voice)\n(fflush nil)\n", voice_.c_str(),
                 kVoiceMarker.data());
    std::string line;
    // The text after the marker must be exactly the wanted voice; if festival still speaks with
    // another one, the start fails.
    if (std::fflush(in_) != 0 || !ReadUntil(kVoiceMarker, line) || line != voice_) {
        Stop();
        return false;
    }
    return true;
}

// Lines before the wanted one are dropped, or collected when skipped is given. False means that
// the output ended first.
bool FestivalSession::ReadUntil(std::string_view prefix, std::string& rest, std::vector<std::string>* skipped) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out_)) {
        std::string_view got(buffer);
        while (!got.empty() && (got.back() == '\n' || got.back() == '\r')) got.remove_suffix(1);
        if (got.starts_with(prefix)) {
            rest = std::string(got.substr(prefix.size()));
            return true;
        }
        if (skipped) skipped->emplace_back(got);
    }
    return false;
}

void FestivalSession::Stop() {
    if (in_) std::fclose(in_);  // festival ends at the end of its input
    in_ = nullptr;
    if (out_) std::fclose(out_);
    out_ = nullptr;
    if (child_ > 0) {
        int status = 0;
        // Input is already closed here, which lets festival end. The wait reaps the process and is
        // repeated when a signal interrupts it.
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // With all three members reset, a further Stop, such as the destructor's after a failed line,
    // does nothing.
    child_ = -1;
}

bool FestivalSession::Speak(std::string_view text, const fs::path& wav) {
    if (dead_) return false;
    if (!in_ && !Start()) {
        dead_ = true;
        return false;
    }
    const std::string marker = std::string(kMarker) + std::to_string(++lines_);
    std::fprintf(in_, "(utt.save.wave (utt.synth (Utterance Text %s)) %s 'riff)\n(format t \"%s\\n\")\n(fflush nil)\n",
                 Quoted(text).c_str(), Quoted(wav.string()).c_str(), marker.c_str());
    std::string rest;
    // The marker ending in 1 is also a prefix of the one ending in 12, so nothing may follow the
    // number.
    const bool done = std::fflush(in_) == 0 && ReadUntil(marker, rest) && rest.empty();
    if (!done) {
        // It died (a missing voice ends festival at its first line): no line goes to it again.
        dead_ = true;
        Stop();
        return false;
    }
    // A missing or empty WAV fails this line only; festival did answer, so the session goes on.
    return NonEmptyWav(wav);
}

bool FestivalSession::SpeakTimed(std::string_view text, const fs::path& wav, std::vector<float>& wordStarts) {
    wordStarts.clear();
    if (dead_) return false;
    if (!in_ && !Start()) {
        dead_ = true;
        return false;
    }
    const std::string marker = std::string(kMarker) + std::to_string(++lines_);
    // The utterance is kept in a variable because the sound and the word times must come from one
    // synthesis. The word lines are printed before the marker, so ReadUntil hands them over as
    // skipped lines.
    std::fprintf(in_,
                 "(set! merrowin_utt (utt.synth (Utterance Text %s)))\n(utt.save.wave merrowin_utt %s 'riff)\n"
                 "(mapcar (lambda (w) (format t \"%s%%s\\n\" (item.feat w \"word_start\"))) "
                 "(utt.relation.items merrowin_utt 'Word))\n(format t \"%s\\n\")\n(fflush nil)\n",
                 Quoted(text).c_str(), Quoted(wav.string()).c_str(), kWordMarker.data(), marker.c_str());
    std::string rest;
    std::vector<std::string> lines;
    const bool done = std::fflush(in_) == 0 && ReadUntil(marker, rest, &lines) && rest.empty();
    if (!done) {
        dead_ = true;
        Stop();
        return false;
    }
    for (const auto& line : lines) {
        // Other output of festival may stand among the skipped lines and is passed over.
        if (!std::string_view(line).starts_with(kWordMarker)) continue;
        try {
            wordStarts.push_back(std::stof(line.substr(kWordMarker.size())));
        } catch (const std::exception&) {
            // The answer has been read up to its marker, so the next request still starts in step.
            return false;
        }
    }
    return NonEmptyWav(wav);
}
