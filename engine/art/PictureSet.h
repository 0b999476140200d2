#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// The Noto Emoji pictures as SVG, read from an Iconify JSON folder (icons.json with every drawing, chars.json
// from code points to names) the first time one is asked for. The folder is MERROWIN_EMOJI_SVG_DIR from the
// environment, else the one the build was told. A missing or damaged set says so in one log line and then
// reads as empty, so callers fall back to the emoji font.
class PictureSet {
public:
    static std::filesystem::path DefaultFolder();

    explicit PictureSet(std::filesystem::path folder = DefaultFolder()) : folder_(std::move(folder)) {}
    // The drawings are views into the text it keeps.
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // Loads the set on first use; false when it is missing or damaged.
    bool Available();
    // The picture for the code points of `emoji` (variation selectors ignored); empty when there is none.
    std::string NameFor(std::string_view emoji);
    // A whole SVG document for the picture; empty when there is none.
    std::string Svg(std::string_view name);
    // The drawing's own width and height (its view box); 0 x 0 when there is none.
    std::pair<int, int> SizeOf(std::string_view name);

    // "1f9d1-200d-1f3a8": the code points as chars.json spells them (at least four hex digits, FE0E/FE0F left
    // out); empty for broken UTF-8.
    static std::string CodePointKey(std::string_view utf8);

private:
    struct Drawing {
        std::string body;
        int width = 0;
        int height = 0;
    };

    void Load();
    // The drawing's JSON object (a view into text_), following aliases; empty when there is none.
    std::string_view Find(std::string_view name) const;
    std::optional<Drawing> Read(std::string_view name) const;

    std::filesystem::path folder_;
    bool loaded_ = false;
    std::string text_;  // icons.json, kept whole: drawings are read from it when asked for
    int width_ = 16;    // the set's own sides, for drawings that give none
    int height_ = 16;
    std::unordered_map<std::string, std::string_view> drawings_;
    std::unordered_map<std::string, std::string> aliases_;  // name -> parent
    std::unordered_map<std::string, std::string> chars_;
};

}  // namespace engine
