// The synthesiser workers with a stand-in festival first on PATH: a shell script that speaks the protocol
// (its voice, then one WAV and one marker a line) through espeak-ng and notes each start, so a test can
// count processes and tell which voice spoke a clip.
#include "VoiceWorkers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "FestivalSession.h"
#include "ProcessState.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Speaks with espeak-ng's English, so its clips differ from the real espeak-ng English only by their voice
// name; `dies` makes one that ends before saying which voice it has, as festival does without its voice.
std::string FakeFestival(const fs::path& log, bool dies) {
    // The start is noted before the early exit, so a festival that dies is still counted. For
    // voices, "(voice_abc)" is trimmed to "abc" and sent back when the current voice is asked for.
    // For speech, sed takes the text between the inner quotes and the file name between the last
    // ones, then espeak-ng writes that file. The final case strips the format call down to its
    // marker, which tells the caller that the line is done.
    std::ostringstream script;
    script << "#!/bin/sh\n"
           << "echo start >> '" << log.string() << "'\n"
           << (dies ? "exit 1\n" : "")
           << "while IFS= read -r line; do\n"
              "  case \"$line\" in\n"
              "    '(voice_'*) voice=${line#(voice_}; voice=${voice%)} ;;\n"
              "    *current-voice*) echo \"@@merrowin-voice $voice\" ;;\n"
              "    '(utt.save.wave'*)\n"
              "      text=$(printf '%s' \"$line\" | sed 's/^(utt.save.wave (utt.synth (Utterance Text \"\\(.*\\)\")) "
              "\".*$/\\1/')\n"
              "      file=$(printf '%s' \"$line\" | sed 's/^.*)) \"\\(.*\\)\" .riff)$/\\1/')\n"
              "      espeak-ng -v en-us -w \"$file\" \"$text\" ;;\n"
              "    '(format t \"@@merrowin-line-done'*) m=${line#(format t \\\"}; echo \"${m%\\\\n\\\")}\" ;;\n"
              "  esac\n"
              "done\n";
    return script.str();
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// A file that does not exist counts as 0 lines, so a log that was never written reads as no
// starts.
int Lines(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

// Runs VoiceWorkers against a scripted festival with the real espeak-ng and lame. Each start of
// the script adds a line to the log, which is how the tests count processes.
class VoiceWorkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running as well.
        if (!OnPath("espeak-ng") || !OnPath("lame"))
            GTEST_SKIP() << "espeak-ng or lame missing (tools/install-deps.sh installs them)";
    }
    // Puts a stand-in festival first on PATH.
    void UseFestival(bool dies) {
        const fs::path program = bin.Path() / "festival";
        std::ofstream(program) << FakeFestival(log, dies);
        ::chmod(program.c_str(), 0755);
        const char* path = std::getenv("PATH");
        // PATH is extended only once per test; a second call just rewrites the script in the
        // folder that is already first.
        if (!pathSet) setenv("PATH", (bin.Path().string() + ":" + (path ? path : "")).c_str(), 1);
        pathSet = true;
    }
    // Makes lines with a file name and text of their own, such as line0.mp3 saying "Number 0". The
    // "en" folder is not created here, so speaking has to create it.
    std::vector<VoiceWorkers::Task> English(int count) {
        std::vector<VoiceWorkers::Task> tasks;
        for (int i = 0; i < count; ++i) {
            const std::string name = "line" + std::to_string(i) + ".mp3";
            tasks.push_back({{name, "English", "Number " + std::to_string(i)}, out.Path() / "en" / name});
        }
        return tasks;
    }

    testsupport::ProcessState processState;  // puts PATH back
    testsupport::TempDir bin, out, cache;
    // Built from bin, so bin must stay declared above it. The log lies beside the script but
    // outside the output and cache folders that the tests inspect.
    fs::path log = bin.Path() / "starts.log";
    bool pathSet = false;
};

TEST_F(VoiceWorkersTest, EachWorkerKeepsOneFestivalForAllItsLines) {
    UseFestival(false);
    VoiceWorkers workers(cache.Path(), 2);
    const auto tasks = English(6);
    const auto errors = workers.SpeakAll(tasks);
    // Errors come back in the order of the tasks, one for each, with an empty text for success.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(errors[i], "") << i;
        EXPECT_GT(fs::file_size(tasks[i].to), 500u) << i;
    }
    EXPECT_EQ(Lines(log), 2) << "one festival per worker, not one per line";
    EXPECT_EQ(workers.Spoken(), 6);
    EXPECT_TRUE(workers.Warnings().empty());
}

TEST_F(VoiceWorkersTest, ASecondCheckoutSharingTheCacheSpeaksNothingAndStartsNoFestival) {
    UseFestival(false);
    ASSERT_EQ(VoiceWorkers(cache.Path(), 3).SpeakAll(English(4)), std::vector<std::string>(4));
    // Clears the starts of the first run, so that the log exists afterwards only if the second run
    // started festival.
    fs::remove(log);
    testsupport::TempDir otherCheckout;
    auto tasks = English(4);
    // Only the destination changes. The lines stay the same, so their clips must be found in the
    // cache although they go to another folder.
    for (auto& task : tasks) task.to = otherCheckout.Path() / task.line.file;
    VoiceWorkers again(cache.Path(), 3);
    EXPECT_EQ(again.SpeakAll(tasks), std::vector<std::string>(4));
    EXPECT_EQ(again.Spoken(), 0);
    EXPECT_EQ(again.FromCache(), 4);
    EXPECT_FALSE(fs::exists(log)) << "a cached line starts no synthesiser";
    for (const auto& task : tasks) EXPECT_GT(fs::file_size(task.to), 500u);
    for (const auto& entry : fs::directory_iterator(cache.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(VoiceWorkersTest, EspeakEnglishStandingInForFestivalIsCachedAsEspeaksAndWarnsOnce) {
    UseFestival(true);
    const auto tasks = English(3);
    VoiceWorkers workers(cache.Path(), 2);
    EXPECT_EQ(workers.SpeakAll(tasks), std::vector<std::string>(3));
    EXPECT_EQ(workers.Warnings().size(), 1u) << "one warning however many workers met it";
    // Three lines and two workers give two starts: each worker tries festival once and then keeps
    // to espeak-ng.
    EXPECT_EQ(Lines(log), 2) << "a dead festival is not started again for each line";
    for (const auto& task : tasks) {
        EXPECT_TRUE(
            fs::exists(cache.Path() / VoiceSynthesiser::CacheName(task.line, VoiceSynthesiser::kEspeakEnglish)));
        EXPECT_FALSE(
            fs::exists(cache.Path() / VoiceSynthesiser::CacheName(task.line, VoiceSynthesiser::kFestivalEnglish)));
    }
    // Once festival speaks, its voice replaces the stand-in's instead of the cache serving the stand-in.
    fs::remove(bin.Path() / "festival");
    UseFestival(false);
    VoiceWorkers later(cache.Path(), 2);
    EXPECT_EQ(later.SpeakAll(tasks), std::vector<std::string>(3));
    // All three lines are spoken again even though espeak clips for them are in the cache, because
    // the lookup is now for festival's voice.
    EXPECT_EQ(later.Spoken(), 3);
    EXPECT_EQ(later.FromCache(), 0);
}

TEST_F(VoiceWorkersTest, FailuresStayWithTheirLinesAndTheOthersAreStillSpoken) {
    UseFestival(false);
    std::vector<VoiceWorkers::Task> tasks = English(2);
    // Put between the two good lines, giving the order line0, x, line1, y, so an error reported at
    // the wrong index would show.
    tasks.insert(tasks.begin() + 1, {{"x.mp3", "Klingon", "nuqneH"}, out.Path() / "x.mp3"});
    tasks.push_back({{"y.mp3", "Spanish", ""}, out.Path() / "y.mp3"});
    const auto errors = VoiceWorkers(cache.Path(), 3).SpeakAll(tasks);
    // Guards the four indexed reads below.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "");
    EXPECT_NE(errors[1].find("no voice for the language"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2], "");
    EXPECT_NE(errors[3].find("no text to speak"), std::string::npos) << errors[3];
    EXPECT_FALSE(fs::exists(out.Path() / "x.mp3"));
}

TEST(FestivalSessionTest, TextsBecomeSchemeStringsThatCannotEndEarly) {
    struct Case {
        const char* text;
        const char* quoted;
    };
    // Quotes and backslashes gain a backslash, so neither can close the string early. A newline
    // becomes a space because a request is a single line, and a raw break would split it in two.
    // Accented text passes unchanged, and an empty text gives a pair of quotes.
    const Case kCases[] = {
        {"Let's play!", R"("Let's play!")"}, {R"(Say "hi")", R"("Say \"hi\"")"}, {R"(a\b)", R"("a\\b")"},
        {"two\nlines", R"("two lines")"},    {"¡Hola!", R"("¡Hola!")"},          {"", R"("")"},
    };
    for (const auto& c : kCases) EXPECT_EQ(FestivalSession::Quoted(c.text), c.quoted) << c.text;
}

}  // namespace
