#include "ContentGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kBase = "https://content.example.test/cdn";
constexpr const char* kConfigFolder = "bq/pebblix/android/json_cdn_new";

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

void CollectStrings(const nlohmann::json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    if (value.is_object() || value.is_array())
        for (const auto& member : value) CollectStrings(member, out);
}

std::string LastSegment(const std::string& url) { return url.substr(url.rfind('/') + 1); }

class SampleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, std::string(kBase) + "/");
        ASSERT_TRUE(generator.Generate(out.Path())) << (generator.Errors().empty() ? "" : generator.Errors()[0]);
    }
    testsupport::TempDir out;
};

TEST_F(SampleContentTest, EveryJsonParsesAndEveryUrlIsAbsoluteUnderTheBaseAndNamesAWrittenFile) {
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out.Path())) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const auto json = ReadJson(entry.path());
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        std::vector<std::string> texts;
        CollectStrings(json, texts);
        for (const auto& text : texts) {
            EXPECT_FALSE(ContentGenerator::IsRelativeUrl(text)) << text << " in " << entry.path();
            if (text.rfind(kBase, 0) != 0) continue;
            const auto path = text.substr(std::string(kBase).size() + 1);
            EXPECT_TRUE(fs::is_regular_file(out.Path() / path)) << text;
            const auto segment = LastSegment(text);
            EXPECT_EQ(std::count(segment.begin(), segment.end(), '.'), 1) << text;
        }
    }
    EXPECT_GT(files, 0u);
    EXPECT_FALSE(fs::exists(out.Path() / "CMakeLists.txt")) << "build files stay out of the tree";
}

TEST_F(SampleContentTest, MainConfigurationNamesEveryCatalogueUnderAUniqueFileName) {
    const auto version = ReadJson(out.Path() / kConfigFolder / "Version.json");
    ASSERT_TRUE(version.is_object());
    EXPECT_TRUE(version["ver"].is_number());

    std::ifstream in(out.Path() / kConfigFolder / "MainTest.json");
    const auto config = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    const std::vector<std::string> kMembers{"LocalizationUrl", "VideoDataUrl", "StoryDataurl",
                                            "PianoDataUrl",    "OtherAppUrl",  "SpeechRecognition"};
    std::vector<std::string> order;
    for (const auto& [key, value] : config.items()) order.push_back(key);
    EXPECT_EQ(order, kMembers) << "the download order is the file's member order";
    std::set<std::string> names{"Version.json", "MainTest.json"};
    for (const auto& member : kMembers) {
        ASSERT_TRUE(config.contains(member) && config[member].is_string()) << member;
        const auto url = config[member].get<std::string>();
        EXPECT_EQ(url.rfind(kBase, 0), 0u) << url;
        EXPECT_TRUE(url.ends_with(".json")) << url;
        EXPECT_TRUE(names.insert(LastSegment(url)).second) << "file name used twice: " << url;
    }
}

TEST_F(SampleContentTest, EveryTranslationHasOneEntryPerLanguageAndVoiceOversAreMp3) {
    const auto catalogue = ReadJson(out.Path() / kConfigFolder / "Localization.json");
    const auto languages = catalogue["Languages"].size();
    ASSERT_GE(languages, 2u);
    for (const char* table : {"LocalizationTextBindings", "LocalizationAudioBindings"})
        for (const auto& [tag, row] : catalogue[table].items()) EXPECT_EQ(row.size(), languages) << tag;
    for (const auto& [tag, row] : catalogue["LocalizationAudioBindings"].items())
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_TRUE(row[i].get<std::string>().ends_with(".mp3")) << tag;
}

TEST(SampleContentSourcesTest, CommittedContentStaysUnderFiveMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(MERROWIN_CONTENT_SOURCE_DIR))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, 5u * 1024 * 1024);
}

TEST(ContentGeneratorUrlTest, RelativeUrlsAreRecognisedByPathAndExtension) {
    struct Case {
        const char* text;
        bool relative;
    };
    constexpr Case kCases[] = {
        {"media/img/star.png", true},        {"Videos.json", true},
        {"media/rhymes/a.mp4", true},        {"https://host/x.png", false},
        {"market://details?id=a.b", false},  {"/abs/x.png", false},
        {"Mia had a red kite", false},       {"photo.JPG", false},
        {"media/a.b.wav", false},            {"", false},
        {"Thanks for your feedback!", false}, {"media/no extension", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(ContentGenerator::IsRelativeUrl(c.text), c.relative) << c.text;
}

class ContentGeneratorFaultTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((source.Path() / name).parent_path());
        std::ofstream(source.Path() / name) << text;
    }
    bool Run(const std::string& base = kBase) {
        ContentGenerator generator(source.Path(), base);
        const bool ok = generator.Generate(out.Path());
        errors = generator.Errors();
        return ok;
    }
    testsupport::TempDir source;
    testsupport::TempDir out;
    std::vector<std::string> errors;
};

TEST_F(ContentGeneratorFaultTest, BrokenSourcesFailWithAReasonInsteadOfWritingABrokenTree) {
    struct Case {
        const char* json;
        const char* base;
        const char* reason;
    };
    const Case kCases[] = {
        {R"({"u":"../outside.png"})", kBase, "leaves the content tree"},
        {R"({"u":"media/missing.png"})", kBase, "names no file"},
        {R"({"u": )", kBase, "not valid JSON"},
        {R"({"u":"media/here.png"})", "content.example.test", "needs a scheme"},
    };
    Write("media/here.png", "png");
    for (const auto& c : kCases) {
        Write("cat/Catalogue.json", c.json);
        EXPECT_FALSE(Run(c.base)) << c.json;
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST_F(ContentGeneratorFaultTest, FileBaseGivesFileUrlsAndTextsStayAsWritten) {
    Write("media/here.png", "png");
    Write("cat/Catalogue.json", R"({"u":"media/here.png","t":"Hello there","n":3})");
    ASSERT_TRUE(Run("file:///srv/content/"));
    const auto json = ReadJson(out.Path() / "cat/Catalogue.json");
    EXPECT_EQ(json["u"], "file:///srv/content/media/here.png");
    EXPECT_EQ(json["t"], "Hello there");
    EXPECT_EQ(json["n"], 3);
    EXPECT_TRUE(fs::is_regular_file(out.Path() / "media/here.png"));
}

}  // namespace
