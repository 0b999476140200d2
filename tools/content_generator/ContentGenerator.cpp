/*
 * Builds the output tree in a fixed order: voices are spoken, story books written, sources copied
 * or rewritten, and files made elsewhere laid on top. The order matters because Rewrite accepts a
 * relative URL only when its target is in the sources, in spoken_ or in made_, and the first two
 * steps fill spoken_. Most faults are gathered in errors_ without ending the run, so one Generate
 * can report several; it succeeds only when the list stays empty.
 */
#include "ContentGenerator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// books_ is built from source_ and base_, not from the parameters, as source has been moved from
// by then. This relies on both members being declared before books_.
ContentGenerator::ContentGenerator(fs::path source, std::string baseUrl, fs::path voiceCache, unsigned workers)
    : source_(std::move(source)),
      base_(NormalisedBase(baseUrl)),
      voices_(voiceCache, workers),
      books_(source_, base_, voiceCache) {}

void ContentGenerator::AddVoiceLines(fs::path list, fs::path out) {
    voiceLines_ = std::move(list);
    voiceLinesOut_ = std::move(out);
}

std::string ContentGenerator::NormalisedBase(std::string_view base) {
    if (base.find("://") == std::string_view::npos) return {};
    std::string trimmed(base);
    while (trimmed.size() > 1 && trimmed.back() == '/' && !trimmed.ends_with(":///") && !trimmed.ends_with("://"))
        trimmed.pop_back();
    return trimmed;
}

bool ContentGenerator::IsRelativeUrl(std::string_view text) {
    // A colon rules out values with a scheme, and a leading slash rules out absolute paths.
    if (text.empty() || text.front() == '/' || text.find(':') != std::string_view::npos) return false;
    // A space or control character marks plain text, such as "See star.png". The bytes are taken
    // as unsigned, so those of UTF-8 letters do not count as below a space.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; })) return false;
    const auto segment = text.substr(text.rfind('/') == std::string_view::npos ? 0 : text.rfind('/') + 1);
    // The extension runs from the first dot of the last segment, so "a.b.png" yields "b.png" and
    // is left as text.
    const auto dot = segment.find('.');
    if (dot == std::string_view::npos) return false;
    const auto extension = segment.substr(dot + 1);
    return std::find(std::begin(kUrlExtensions), std::end(kUrlExtensions), extension) != std::end(kUrlExtensions);
}

// Walks objects and arrays recursively and changes strings in place. Iterating an object yields
// its values, so member names are never rewritten.
void ContentGenerator::Rewrite(nlohmann::ordered_json& value, const fs::path& file) {
    if (value.is_object() || value.is_array()) {
        for (auto& member : value) Rewrite(member, file);
        return;
    }
    if (!value.is_string() || !IsRelativeUrl(value.get_ref<const std::string&>())) return;
    const std::string relative = value.get<std::string>();
    // Normalising first exposes hidden climbs: "media/../../x.png" becomes "../x.png" and is
    // refused, while "media/./a.png" becomes "media/a.png" and passes.
    const fs::path target = fs::path(relative).lexically_normal();
    if (target.empty() || *target.begin() == "..") {
        errors_.push_back(file.string() + ": \"" + relative + "\" leaves the content tree");
        return;
    }
    if (!fs::is_regular_file(source_ / target) && !spoken_.contains(target.generic_string()) &&
        (made_.empty() || !fs::is_regular_file(made_ / target))) {
        errors_.push_back(file.string() + ": \"" + relative + "\" names no file of the sources");
        return;
    }
    value = base_ + "/" + target.generic_string();
}

bool ContentGenerator::WriteJson(const fs::path& from, const fs::path& to) {
    std::ifstream in(from);
    // With exceptions off, a malformed or unreadable file comes back as a discarded value, tested
    // next.
    auto json = nlohmann::ordered_json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        errors_.push_back(from.string() + ": not valid JSON");
        return false;
    }
    // Rewrite returns nothing, so a grown error count is how its faults are noticed; the output
    // file is then not written.
    const auto before = errors_.size();
    Rewrite(json, fs::relative(from, source_));
    if (errors_.size() != before) return false;
    std::ofstream out(to, std::ios::trunc);
    out << json.dump(2) << '\n';
    if (!out) errors_.push_back(to.string() + ": could not be written");
    return static_cast<bool>(out);
}

namespace {

// A missing member or one that is not a string gives an empty string, which the callers' own
// checks on file names and tags then refuse.
std::string Member(const nlohmann::json& entry, const char* member) {
    return entry.is_object() && entry.contains(member) && entry[member].is_string() ? entry[member].get<std::string>()
                                                                                    : std::string();
}

// A tag names a file of its own: no folders, no dots alone, nothing the file system or a shell would bend.
bool IsFileTag(const std::string& tag) {
    if (tag.empty() || tag == "." || tag == ".." || tag.size() > 100) return false;
    return std::none_of(tag.begin(), tag.end(), [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

}  // namespace

void ContentGenerator::ListVoiceOvers(const fs::path& out, std::vector<VoiceWorkers::Task>& tasks) {
    const fs::path list = source_ / kVoiceOverList;
    // The list is optional: without it there are simply no voice-overs to speak.
    if (!fs::exists(list)) return;
    std::ifstream in(list);
    const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("VoiceOvers") || !json["VoiceOvers"].is_array()) {
        errors_.push_back(list.string() + ": not a list of voice-overs");
        return;
    }
    for (const auto& entry : json["VoiceOvers"]) {
        const VoiceSynthesiser::Line line{Member(entry, "File"), Member(entry, "Language"), Member(entry, "Text")};
        const fs::path target = fs::path(line.file).lexically_normal();
        // IsRelativeUrl must come first: it refuses an empty name, whose path has no first element
        // to dereference.
        if (!IsRelativeUrl(line.file) || target.extension() != ".mp3" || *target.begin() == "..") {
            errors_.push_back(list.string() + ": \"" + line.file + "\" is no MP3 path inside the content tree");
            continue;
        }
        tasks.push_back({line, out / target});
    }
}

void ContentGenerator::ListVoiceLines(std::vector<VoiceWorkers::Task>& tasks) {
    if (voiceLines_.empty()) return;
    std::ifstream in(voiceLines_);
    const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("Lines") || !json["Lines"].is_array()) {
        errors_.push_back(voiceLines_.string() + ": not a list of voice lines");
        return;
    }
    std::set<std::string> tags;
    for (const auto& entry : json["Lines"]) {
        const std::string tag = Member(entry, "Tag");
        // The insert both records the tag and detects a repeat. Two entries with one tag would
        // write to the same MP3 files, so the later one is an error.
        if (!IsFileTag(tag) || !tags.insert(tag).second) {
            errors_.push_back(voiceLines_.string() + ": \"" + tag + "\" is no tag of its own");
            continue;
        }
        for (const std::string_view language : kVoiceLanguages) {
            const std::string file = std::string(language) + "/" + tag + ".mp3";
            // The language serves both as the folder and as the name of the member holding the
            // text, so tag "Hello" gives English/Hello.mp3 and Spanish/Hello.mp3.
            tasks.push_back({{file, std::string(language), Member(entry, std::string(language).c_str())},
                             voiceLinesOut_ / language / (tag + ".mp3")});
        }
    }
}

void ContentGenerator::SpeakVoiceOvers(const fs::path& out) {
    std::vector<VoiceWorkers::Task> tasks;
    ListVoiceOvers(out, tasks);
    // Voice-overs are listed first, so an index below this count belongs to them. With three
    // voice-overs, index 3 is the first voice line.
    const std::size_t contentTasks = tasks.size();
    ListVoiceLines(tasks);
    const auto failures = voices_.SpeakAll(tasks);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const fs::path list = i < contentTasks ? source_ / kVoiceOverList : voiceLines_;
        // failures runs parallel to tasks; an empty string means that the line was spoken.
        if (!failures[i].empty()) {
            errors_.push_back(list.string() + ": " + failures[i]);
        } else if (i < contentTasks) {
            // Stored in the same normalised form that Rewrite looks up. Voice lines are left out,
            // as they go to a folder of their own.
            spoken_.insert(fs::path(tasks[i].line.file).lexically_normal().generic_string());
        }
    }
}

bool ContentGenerator::Generate(const fs::path& out) {
    // Both are reset so that a second Generate starts without the results of the first.
    errors_.clear();
    spoken_.clear();
    if (base_.empty()) {
        errors_.push_back("the base URL needs a scheme, such as file:// or https://");
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(source_, error)) {
        errors_.push_back(source_.string() + ": no such folder");
        return false;
    }
    SpeakVoiceOvers(out);
    if (!books_.Write(out)) errors_.insert(errors_.end(), books_.Errors().begin(), books_.Errors().end());
    // The books' files count as existing targets too, so the JSON files copied below may name
    // them.
    spoken_.insert(books_.Written().begin(), books_.Written().end());
    for (const auto& entry : fs::recursive_directory_iterator(source_, error)) {
        if (!entry.is_regular_file()) continue;
        const auto name = entry.path().filename().string();
        if (std::find(std::begin(kSkippedFiles), std::end(kSkippedFiles), name) != std::end(kSkippedFiles)) continue;
        if (name == StoryBookWriter::kBookList) continue;
        const fs::path relative = fs::relative(entry.path(), source_);
        // Copying such a source would overwrite what the books have just written.
        if (books_.Written().contains(relative.generic_string())) {
            errors_.push_back(entry.path().string() + ": is written by the story books; remove it from the sources");
            continue;
        }
        const fs::path target = out / relative;
        fs::create_directories(target.parent_path(), error);
        if (entry.path().extension() == ".json") {
            WriteJson(entry.path(), target);
        } else if (!fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error)) {
            errors_.push_back(target.string() + ": " + error.message());
        }
    }
    if (error) errors_.push_back(source_.string() + ": " + error.message());
    if (!made_.empty()) {
        // Copied last and with overwriting, so a made file wins over a source at the same path.
        // JSON in this folder is copied as it is, without rewriting.
        fs::copy(made_, out, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        if (error) errors_.push_back(made_.string() + ": " + error.message());
    }
    return errors_.empty();
}
