#pragma once

// Writes the sample story books into the content tree: for each book of the sources' story list its pictures
// (StoryPicture), its narration, one MP3 for the whole book spoken by festival's voice, and the story catalogue,
// whose time stamps are festival's own start of each word, so the reader's highlight follows the voice.
// The list: {"Catalogue": path of the catalogue, "Folder": where the books go, "PageBackground": picture,
// "Books": [{"Id", "StoryName", "UploadDate", "Cover": picture, "Pages": [{"Text", picture members}]}]}.
// Every book shares one page background, as books of one series do. A page's words are its text split at
// each space; a book whose spoken words do not match its written ones fails the run.
// Not here: the other content (ContentGenerator) or how a line is spoken (VoiceSynthesiser).

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VoiceSynthesiser.h"

class StoryBookWriter {
public:
    static constexpr std::string_view kBookList = "story_books.json";
    static constexpr int kPictureWidth = 800;
    static constexpr int kPictureHeight = 600;

    StoryBookWriter(std::filesystem::path source, std::string base, std::filesystem::path voiceCache);

    // Writes the books into `out`; false with Errors() on any fault. Without a book list nothing is written.
    bool Write(const std::filesystem::path& out);
    const std::vector<std::string>& Errors() const { return errors_; }
    // Paths from the content root of every file written.
    const std::set<std::string>& Written() const { return written_; }

private:
    bool WritePicture(const nlohmann::json& recipe, const std::string& path, int width, int height);
    nlohmann::ordered_json WriteBook(const nlohmann::json& book, const std::string& folder,
                                     const std::string& background);
    std::string Url(const std::string& path) const { return base_ + "/" + path; }
    void Fail(const std::string& error) { errors_.push_back(list_.string() + ": " + error); }

    std::filesystem::path source_, list_, out_;
    std::string base_;
    VoiceSynthesiser voice_;
    std::vector<std::string> errors_;
    std::set<std::string> written_;
};
