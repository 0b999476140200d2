/*
 * Feeds StoryBookWriter one-book lists built from a template and checks both the error it reports
 * and that no catalogue is left behind. A source tree without a list counts as success.
 */
#include "StoryBookWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Builds a list with one book of one page that differs from case to case only in id, page text and
// cover drawing. The arguments are pasted in unescaped, so a quote or backslash in one would
// change the JSON itself.
std::string List(const std::string& id, const std::string& text, const std::string& drawing = "seedling") {
    return R"({"Catalogue": "cdn/Stories.json", "Folder": "media/stories", "PageBackground": {"Sky": "#fff3d6"},
      "Books": [{"Id": ")" +
           id + R"(", "StoryName": "Seed", "UploadDate": "1", "Cover": {"Pictures": [[")" + drawing +
           R"(", 0.5, 0.5, 0.4]]}, "Pages": [{"Text": ")" + text + R"("}]}]})";
}

// A faulty book fails the run with a line naming the fault, and no catalogue is written that the app
// would read as good.
TEST(StoryBookWriterTest, AFaultyBookFailsTheRunAndWritesNoCatalogue) {
    struct Case {
        const char* what;
        std::string list;
        const char* error;
    };
    const Case kCases[] = {
        {"an id that leaves its folder", List("../seed", "A seed."), "\"Id\""},
        {"two spaces between words", List("seed", "A  seed."), "one space"},
        {"a drawing the set lacks", List("seed", "A seed.", "no-such-drawing"), "no drawing"},
        {"not a book list", "[1, 2]", "needs \"Catalogue\""},
    };
    for (const auto& c : kCases) {
        // New folders for each case, so a catalogue from one case cannot be mistaken for the
        // output of another.
        testsupport::TempDir source, out;
        std::ofstream(source.Path() / StoryBookWriter::kBookList) << c.list;
        StoryBookWriter writer(source.Path(), "https://cdn.example.test", {});
        EXPECT_FALSE(writer.Write(out.Path())) << c.what;
        ASSERT_FALSE(writer.Errors().empty()) << c.what;
        EXPECT_NE(writer.Errors()[0].find(c.error), std::string::npos) << c.what << ": " << writer.Errors()[0];
        EXPECT_FALSE(fs::exists(out.Path() / "cdn/Stories.json")) << c.what;
    }
}

TEST(StoryBookWriterTest, WithoutABookListNothingIsWritten) {
    testsupport::TempDir source, out;
    StoryBookWriter writer(source.Path(), "https://cdn.example.test", {});
    // A missing list is no fault: Write returns true and reports no files.
    EXPECT_TRUE(writer.Write(out.Path()));
    EXPECT_TRUE(writer.Written().empty());
}

}  // namespace
