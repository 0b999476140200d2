/*
 * Builds story books from a JSON list: pictures, one narration per book and a catalogue that joins
 * them. Write checks the list and hands each book to WriteBook, which returns its catalogue entry
 * or null. Faults gather in errors_ while the work goes on, so one run can report several, and the
 * catalogue is written only when there are none. out_ must be set before WritePicture or WriteBook
 * runs, as both write beneath it.
 */
#include "StoryBookWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "StoryPicture.h"
#include "engine/art/PictureRasterizer.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const nlohmann::json& json, const char* member) {
    return json.is_object() && json.contains(member) && json[member].is_string() ? json[member].get<std::string>()
                                                                                 : std::string();
}

// An id names a folder of its own: letters, digits and underscores only.
bool IsId(const std::string& id) {
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Words as the reader counts them: the text split at every space, empty pieces kept.
std::size_t WordCount(const std::string& text) {
    // Three words have two spaces, hence the + 1. An empty text would count as one word, but
    // WriteBook refuses those first.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

// The path is normalised before its first part is tested, so a/../b passes as b while a/../../b
// becomes ../b and is refused. The test for empty comes before begin() is read.
bool IsInsideTree(const std::string& path) {
    const fs::path normal = fs::path(path).lexically_normal();
    return !path.empty() && !normal.is_absolute() && *normal.begin() != "..";
}

}  // namespace

// list_ is built from the member source_, as the parameter has been moved from by then. This
// relies on the class declaring source_ before list_.
StoryBookWriter::StoryBookWriter(fs::path source, std::string base, fs::path voiceCache)
    : source_(std::move(source)), list_(source_ / kBookList), base_(std::move(base)), voice_(std::move(voiceCache)) {}

bool StoryBookWriter::WritePicture(const nlohmann::json& recipe, const std::string& path, int width, int height) {
    static engine::PictureRasterizer drawings;
    StoryPicture picture;
    std::string error;
    if (!StoryPicture::FromJson(recipe, picture, error) || !picture.Save(drawings, width, height, out_ / path, error)) {
        Fail(path + ": " + error);
        return false;
    }
    written_.insert(path);
    return true;
}

nlohmann::ordered_json StoryBookWriter::WriteBook(const nlohmann::json& book, const std::string& folder,
                                                  const std::string& background) {
    const std::string id = Text(book, "Id");
    const std::string name = Text(book, "StoryName");
    if (!IsId(id) || name.empty() || !book.contains("Pages") || !book["Pages"].is_array() || book["Pages"].empty()) {
        Fail("a book needs an \"Id\" of letters, digits and _, a \"StoryName\" and \"Pages\"");
        return nullptr;
    }
    const std::string root = folder + "/" + id + "/";
    const bool cover =
        book.contains("Cover") && WritePicture(book["Cover"], root + "cover.png", kPictureWidth, kPictureHeight);
    if (cover) WritePicture(book["Cover"], root + "thumb.png", kPictureWidth / 2, kPictureHeight / 2);
    std::string spoken;
    std::vector<std::string> texts;
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < book["Pages"].size(); ++i) {
        const auto& page = book["Pages"][i];
        const std::string text = Text(page, "Text");
        if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos) {
            Fail(name + ": page " + std::to_string(i + 1) + " needs a text of words with one space between them");
            return nullptr;
        }
        const std::string picture = root + "page_" + std::to_string(i + 1) + ".png";
        // A failed picture is recorded but does not stop the book, so its other pages are still
        // checked.
        WritePicture(page, picture, kPictureWidth, kPictureHeight);
        texts.push_back(text);
        // Pages are joined by a single space, so the words of the whole narration equal the sum of
        // the pages' word counts, which is compared with the spoken words below.
        spoken += (spoken.empty() ? "" : " ") + text;
        // TimeStamp starts empty because the times are known only once the whole book has been
        // spoken.
        pages.push_back(
            {{"ImageUrl", Url(picture)}, {"PageStory", text}, {"TimeStamp", nlohmann::ordered_json::array()}});
    }
    const std::string narration = root + "narration.mp3";
    std::vector<float> starts;
    if (!voice_.SpeakTimed({narration, "English", spoken}, out_ / narration, starts)) {
        Fail(name + ": " + voice_.Error());
        return nullptr;
    }
    std::size_t words = 0;
    for (const auto& text : texts) words += WordCount(text);
    if (starts.size() != words) {
        Fail(name + ": festival spoke " + std::to_string(starts.size()) + " words where the pages have " +
             std::to_string(words) + " (write numbers and joined words out)");
        return nullptr;
    }
    written_.insert(narration);
    // `next` runs on through the whole book and is not reset for each page: if page 1 has three
    // words it takes starts 0 to 2 and page 2 begins at 3. The count check above keeps it in
    // range. Times are rounded to milliseconds, 1.23456 becoming 1.235.
    std::size_t next = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t w = 0; w < WordCount(texts[i]); ++w)
            pages[i]["TimeStamp"].push_back(std::round(starts[next++] * 1000.0) / 1000.0);
    }
    if (!cover) return nullptr;
    return {{"StoryName", name},
            {"UploadDate", Text(book, "UploadDate")},
            {"ThumbnailUrl", Url(root + "thumb.png")},
            {"VoiceOverUrl", Url(narration)},
            {"PageBackgroundUrl", Url(background)},
            {"BookCoverUrl", Url(root + "cover.png")},
            {"BookCoverLeftPageUrl", Url(background)},
            {"PageList", pages}};
}

bool StoryBookWriter::Write(const fs::path& out) {
    errors_.clear();
    written_.clear();
    out_ = out;
    if (!fs::exists(list_)) return true;
    std::ifstream in(list_);
    const auto list = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    const std::string catalogue = Text(list, "Catalogue");
    const std::string folder = Text(list, "Folder");
    // Text gives an empty string when the list is not an object, for instance after a failed
    // parse, so the first test already ends the condition.
    if (!IsInsideTree(catalogue) || !IsInsideTree(folder) || !list.contains("Books") || !list["Books"].is_array() ||
        !list.contains("PageBackground")) {
        Fail("needs \"Catalogue\" and \"Folder\" inside the tree, a \"PageBackground\" and \"Books\"");
        return false;
    }
    const std::string background = folder + "/page_background.png";
    WritePicture(list["PageBackground"], background, kPictureWidth, kPictureHeight);
    nlohmann::ordered_json stories = nlohmann::ordered_json::array();
    std::set<std::string> ids;
    for (const auto& book : list["Books"]) {
        if (!ids.insert(Text(book, "Id")).second) {
            Fail("\"" + Text(book, "Id") + "\" names two books");
            continue;
        }
        auto story = WriteBook(book, folder, background);
        if (!story.is_null()) stories.push_back(std::move(story));
    }
    // Pictures and narrations are on disk by now, but a catalogue already there is left untouched
    // when anything failed.
    if (!errors_.empty()) return false;
    std::error_code error;
    fs::create_directories((out / catalogue).parent_path(), error);
    std::ofstream file(out / catalogue, std::ios::trunc);
    file << nlohmann::ordered_json{{"Stories", stories}}.dump(2) << '\n';
    if (!file) Fail((out / catalogue).string() + ": could not be written");
    // Stored in normal form with forward slashes, so ./a/list.json is recorded as a/list.json.
    written_.insert(fs::path(catalogue).lexically_normal().generic_string());
    return errors_.empty();
}
