#pragma once

// Writes the content tree for one base URL: copies the committed sources and, in every JSON file, turns
// each relative URL (a path from the content root such as "media/img/star.png") into base + "/" + path.
// Values with a scheme ("https://...", "market://...") and plain texts stay as they are. A relative URL
// that leaves the tree ("..") or names a file the sources lack fails the run, so a broken tree is never
// written silently. Member order is kept: the main configuration's order is the download order.
// The voice-overs listed in the sources' voice_overs.json ({"VoiceOvers": [{"File", "Language", "Text"}]}) are
// spoken into the tree (VoiceSynthesiser) before the JSON files are rewritten, so URLs may name them; with a
// voice cache folder a rebuild reuses what was spoken before. The app's own voice lines (a list of
// {"Tag", "English", "Spanish"}) are spoken into a folder of their own, "<Language>/<Tag>.mp3", in the same run.
// Every line is spoken by VoiceWorkers, over the machine's cores.
// The sample story books (StoryBookWriter) are written next, with their catalogue.
// Not here: serving the tree (tools/content_server) or checking the catalogues' members.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoryBookWriter.h"
#include "VoiceWorkers.h"

class ContentGenerator {
public:
    // Build files and notes of the sources that are not part of the content tree.
    static constexpr std::string_view kVoiceOverList = "voice_overs.json";
    static constexpr std::string_view kSkippedFiles[] = {"CMakeLists.txt", "README.md", kVoiceOverList};
    static constexpr std::string_view kUrlExtensions[] = {"json", "mp4", "avi", "mp3", "png", "jpg"};

    static constexpr std::string_view kVoiceLanguages[] = {"English", "Spanish"};

    ContentGenerator(std::filesystem::path source, std::string baseUrl, std::filesystem::path voiceCache = {},
                     unsigned workers = 0);

    // Also speaks the voice lines of `list` into `out` on each Generate.
    void AddVoiceLines(std::filesystem::path list, std::filesystem::path out);
    // Files another tool made (the sample videos and their pictures), laid out as paths from the content
    // root: copied into the tree on each Generate, and URLs may name them.
    void AddMadeFiles(std::filesystem::path folder) { made_ = std::move(folder); }

    // Writes the tree into `out`; false (with Errors()) on any fault.
    bool Generate(const std::filesystem::path& out);
    const std::vector<std::string>& Errors() const { return errors_; }
    const VoiceWorkers& Voices() const { return voices_; }

    static bool IsRelativeUrl(std::string_view text);
    // "file:///a/b" or "https://host/x" for a base; empty when the base has no scheme.
    static std::string NormalisedBase(std::string_view base);

private:
    void Rewrite(nlohmann::ordered_json& value, const std::filesystem::path& file);
    bool WriteJson(const std::filesystem::path& from, const std::filesystem::path& to);
    // The tasks of the content's voice-overs and of the voice lines; a faulty entry is an error instead.
    void ListVoiceOvers(const std::filesystem::path& out, std::vector<VoiceWorkers::Task>& tasks);
    void ListVoiceLines(std::vector<VoiceWorkers::Task>& tasks);
    void SpeakVoiceOvers(const std::filesystem::path& out);

    std::filesystem::path source_;
    std::string base_;
    std::vector<std::string> errors_;
    VoiceWorkers voices_;
    StoryBookWriter books_;
    std::filesystem::path voiceLines_, voiceLinesOut_;
    std::set<std::string> spoken_;  // paths from the content root of the voice-overs written
    std::filesystem::path made_;
};
