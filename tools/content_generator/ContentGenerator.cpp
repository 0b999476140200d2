#include "ContentGenerator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ContentGenerator::ContentGenerator(fs::path source, std::string baseUrl, fs::path voiceCache)
    : source_(std::move(source)), base_(NormalisedBase(baseUrl)), voices_(std::move(voiceCache)) {}

std::string ContentGenerator::NormalisedBase(std::string_view base) {
    if (base.find("://") == std::string_view::npos) return {};
    std::string trimmed(base);
    while (trimmed.size() > 1 && trimmed.back() == '/' && !trimmed.ends_with(":///") && !trimmed.ends_with("://"))
        trimmed.pop_back();
    return trimmed;
}

bool ContentGenerator::IsRelativeUrl(std::string_view text) {
    if (text.empty() || text.front() == '/' || text.find(':') != std::string_view::npos) return false;
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; })) return false;
    const auto segment = text.substr(text.rfind('/') == std::string_view::npos ? 0 : text.rfind('/') + 1);
    const auto dot = segment.find('.');
    if (dot == std::string_view::npos) return false;
    const auto extension = segment.substr(dot + 1);
    return std::find(std::begin(kUrlExtensions), std::end(kUrlExtensions), extension) != std::end(kUrlExtensions);
}

void ContentGenerator::Rewrite(nlohmann::ordered_json& value, const fs::path& file) {
    if (value.is_object() || value.is_array()) {
        for (auto& member : value) Rewrite(member, file);
        return;
    }
    if (!value.is_string() || !IsRelativeUrl(value.get_ref<const std::string&>())) return;
    const std::string relative = value.get<std::string>();
    const fs::path target = fs::path(relative).lexically_normal();
    if (target.empty() || *target.begin() == "..") {
        errors_.push_back(file.string() + ": \"" + relative + "\" leaves the content tree");
        return;
    }
    if (!fs::is_regular_file(source_ / target) && !spoken_.contains(target.generic_string())) {
        errors_.push_back(file.string() + ": \"" + relative + "\" names no file of the sources");
        return;
    }
    value = base_ + "/" + target.generic_string();
}

bool ContentGenerator::WriteJson(const fs::path& from, const fs::path& to) {
    std::ifstream in(from);
    auto json = nlohmann::ordered_json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        errors_.push_back(from.string() + ": not valid JSON");
        return false;
    }
    const auto before = errors_.size();
    Rewrite(json, fs::relative(from, source_));
    if (errors_.size() != before) return false;
    std::ofstream out(to, std::ios::trunc);
    out << json.dump(2) << '\n';
    if (!out) errors_.push_back(to.string() + ": could not be written");
    return static_cast<bool>(out);
}

void ContentGenerator::SpeakVoiceOvers(const fs::path& out) {
    const fs::path list = source_ / kVoiceOverList;
    if (!fs::exists(list)) return;
    std::ifstream in(list);
    const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("VoiceOvers") || !json["VoiceOvers"].is_array()) {
        errors_.push_back(list.string() + ": not a list of voice-overs");
        return;
    }
    for (const auto& entry : json["VoiceOvers"]) {
        const auto text = [&entry](const char* member) {
            return entry.is_object() && entry.contains(member) && entry[member].is_string()
                       ? entry[member].get<std::string>()
                       : std::string();
        };
        const VoiceSynthesiser::Line line{text("File"), text("Language"), text("Text")};
        const fs::path target = fs::path(line.file).lexically_normal();
        if (!IsRelativeUrl(line.file) || target.extension() != ".mp3" || *target.begin() == "..") {
            errors_.push_back(list.string() + ": \"" + line.file + "\" is no MP3 path inside the content tree");
            continue;
        }
        if (!voices_.Speak(line, out / target)) {
            errors_.push_back(list.string() + ": " + voices_.Error());
            continue;
        }
        spoken_.insert(target.generic_string());
    }
}

bool ContentGenerator::Generate(const fs::path& out) {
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
    for (const auto& entry : fs::recursive_directory_iterator(source_, error)) {
        if (!entry.is_regular_file()) continue;
        const auto name = entry.path().filename().string();
        if (std::find(std::begin(kSkippedFiles), std::end(kSkippedFiles), name) != std::end(kSkippedFiles)) continue;
        const fs::path target = out / fs::relative(entry.path(), source_);
        fs::create_directories(target.parent_path(), error);
        if (entry.path().extension() == ".json") {
            WriteJson(entry.path(), target);
        } else if (!fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error)) {
            errors_.push_back(target.string() + ": " + error.message());
        }
    }
    if (error) errors_.push_back(source_.string() + ": " + error.message());
    return errors_.empty();
}
