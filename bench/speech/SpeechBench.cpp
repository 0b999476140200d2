// How well and how fast the on-device recogniser hears the vocabulary: every <category>/<item name>.wav of a
// folder (by default each item of the English vocabulary spoken by the build-time voice) is played, at the
// pace of a microphone, into a listening run whose grammar is that category's accepted answers. A WAV is
// heard right when the final text is one of its item's answers (case aside, as the games judge it); the
// latency runs from the end of the sound to the final text.
//
// Goals: at least 90 % heard right, a median latency of at most 300 ms. The last line reads
// "heard N of M right, median latency L ms".

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/speech/PocketsphinxRecognizer.h"
#include "engine/speech/WavMicrophone.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct Vocabulary {
    // category -> item name (lower case) -> answers
    std::map<std::string, std::map<std::string, std::vector<std::string>>> items;

    std::vector<std::string> Phrases(const std::string& category) const {
        std::vector<std::string> phrases;
        if (auto it = items.find(category); it != items.end())
            for (const auto& [name, answers] : it->second)
                phrases.insert(phrases.end(), answers.begin(), answers.end());
        return phrases;
    }
    bool Right(const std::string& category, const std::string& item, const std::string& heard) const {
        auto c = items.find(category);
        if (c == items.end()) return false;
        auto i = c->second.find(Lower(item));
        if (i == c->second.end()) return false;
        return std::any_of(i->second.begin(), i->second.end(), [&](const auto& a) { return Lower(a) == Lower(heard); });
    }
};

bool ReadVocabulary(const fs::path& file, Vocabulary& vocabulary) {
    std::ifstream in(file);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& [category, list] : json.items()) {
        if (!list.is_array()) continue;
        for (const auto& entry : list) {
            if (!entry.contains("name") || !entry.contains("options")) continue;
            auto& answers = vocabulary.items[category][Lower(entry["name"].get<std::string>())];
            for (const auto& option : entry["options"])
                if (option.is_string()) answers.push_back(option.get<std::string>());
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Recognition rate and latency of the speech recogniser");
    fs::path wavs = MERROWIN_SPEECH_WAV_DIR;
    fs::path vocabularyFile = MERROWIN_SPEECH_VOCABULARY;
    double pace = 1.0;
    cli.add_option("--wavs", wavs, "A folder of <category>/<item name>.wav files")->check(CLI::ExistingDirectory);
    cli.add_option("--vocabulary", vocabularyFile, "The vocabulary catalogue with the accepted answers");
    cli.add_option("--pace", pace, "How fast the WAVs play, 1 as a microphone, 0 at once");
    CLI11_PARSE(cli, argc, argv);

    Vocabulary vocabulary;
    if (!ReadVocabulary(vocabularyFile, vocabulary)) {
        std::fprintf(stderr, "%s is not a vocabulary catalogue\n", vocabularyFile.string().c_str());
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(wavs))
        if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    engine::MainThreadQueue queue;
    fs::path current;
    engine::PocketsphinxRecognizer::Settings settings;
    settings.microphone = [&current, pace] { return std::make_unique<engine::WavMicrophone>(current, pace); };
    engine::PocketsphinxRecognizer recognizer(queue, settings);
    std::string heard, error;
    bool done = false;
    recognizer.SetReplies({[&](const std::string& text) { heard = text, done = true; },
                           {},
                           [&](const std::string& text) { error = text, done = true; }});
    recognizer.StartPlugin();

    int right = 0;
    std::vector<double> latencies;
    for (const fs::path& file : files) {
        const std::string category = file.parent_path().filename().string();
        const std::string item = file.stem().string();
        current = file;
        heard.clear(), error.clear(), done = false;
        recognizer.StartSpeaking(vocabulary.Phrases(category), "English");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            queue.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool ok = !heard.empty() && vocabulary.Right(category, item, heard);
        right += ok;
        if (!heard.empty()) latencies.push_back(recognizer.LastLatency() * 1000);
        std::printf("%s/%s: %s%s%s\n", category.c_str(), item.c_str(),
                    heard.empty() ? ("error: " + error).c_str() : ("heard \"" + heard + "\"").c_str(),
                    ok ? " right" : " wrong",
                    heard.empty() ? "" : (", " + std::to_string(int(recognizer.LastLatency() * 1000)) + " ms").c_str());
        recognizer.StopSpeaking();
    }
    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    std::printf("heard %d of %zu right, median latency %.0f ms\n", right, files.size(), median);
    return 0;
}
