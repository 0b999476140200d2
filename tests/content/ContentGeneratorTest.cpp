/*
 * Runs ContentGenerator end to end and checks the tree it writes. One fixture generates from the
 * project's own content before each of its tests, then reads the written JSON, audio and pictures
 * back from disk, comparing them with the catalogues that name them. The other fixture builds
 * small source trees by hand, mostly with one fault at a time, and matches the first error against
 * an expected phrase. Generated URLs are turned back into tree paths by cutting off the base
 * address, so the base constant and those cuts have to change together.
 */
#include "ContentGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
// Written without a trailing slash, so the tests drop its length plus one to get a path in the
// tree: kBase + "/media/a.png" becomes "media/a.png".
constexpr const char* kBase = "https://content.example.test/cdn";
constexpr const char* kConfigFolder = "bq/pebblix/android/json_cdn_new";

// Parses with exceptions off, so a missing, empty or malformed file gives a discarded value
// instead of a throw. Callers that index the result need to know it is an object first.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Walks depth first and appends string values only; member names are not collected. The vector is
// not cleared, so a caller passes an empty one to get the strings of a single document.
void CollectStrings(const nlohmann::json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    if (value.is_object() || value.is_array())
        for (const auto& member : value) CollectStrings(member, out);
}

// With no slash in the text, rfind gives npos, and adding one wraps to 0, so the whole text comes
// back.
std::string LastSegment(const std::string& url) { return url.substr(url.rfind('/') + 1); }

// A file that cannot be opened gives an empty vector, which then fails the size tests of the
// callers rather than throwing here.
std::vector<unsigned char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An MP3 opens with an ID3 tag or an MPEG audio frame's sync bits.
bool LooksLikeMp3(const std::vector<unsigned char>& bytes) {
    // Has to come before the reads of bytes 0 to 2 below, and it also turns down a file that is
    // little more than a header.
    if (bytes.size() < 1000) return false;
    // The mask keeps the top three bits of the second byte, which with 0xFF before it makes eleven
    // set bits. For example 0xFB & 0xE0 is 0xE0 and passes, while 0x1B & 0xE0 is 0 and does not.
    return (bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') || (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
}

// Looks through the PATH folders in order for a file this process may execute. Tests that need
// real speech tools use it to skip themselves instead of failing.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // getenv returns null when PATH is unset, and a string cannot be built from null; the empty
    // text gives no folders and so false.
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

class SampleContentTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so each one has a freshly generated tree in its own
    // temporary folder and may not rely on what another test left.
    void SetUp() override {
        // The build's own cache of spoken voice-overs, so the tests speak none again.
        ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, std::string(kBase) + "/", MERROWIN_VOICE_CACHE_DIR);
        // Has to precede Generate: a catalogue that names a made file fails the run when that file
        // is not known, as the test of files from another tool shows below.
        generator.AddMadeFiles(MERROWIN_MADE_CONTENT_DIR);
        // A fatal failure in SetUp keeps the test body from running, so no test reads a half-made
        // tree. The message checks for an empty error list before taking the first entry.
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
            // A text that still looks like a relative URL after generation is one the generator
            // did not put under the base.
            EXPECT_FALSE(ContentGenerator::IsRelativeUrl(text)) << text << " in " << entry.path();
            // Names, sentences and addresses elsewhere are left alone; rfind with position 0
            // matches only at the start, so a text that merely contains the base is skipped too.
            if (text.rfind(kBase, 0) != 0) continue;
            const auto path = text.substr(std::string(kBase).size() + 1);
            EXPECT_TRUE(fs::is_regular_file(out.Path() / path)) << text;
            const auto segment = LastSegment(text);
            // Counts the dots in the file name alone, so those in the host name do not matter:
            // "star.png" has one and passes, "a.b.wav" has two and fails.
            EXPECT_EQ(std::count(segment.begin(), segment.end(), '.'), 1) << text;
        }
    }
    // Without this an empty tree would pass, since the loop above would have checked nothing.
    EXPECT_GT(files, 0u);
    EXPECT_FALSE(fs::exists(out.Path() / "CMakeLists.txt")) << "build files stay out of the tree";
}

TEST_F(SampleContentTest, MainConfigurationNamesEveryCatalogueUnderAUniqueFileName) {
    const auto version = ReadJson(out.Path() / kConfigFolder / "Version.json");
    ASSERT_TRUE(version.is_object());
    EXPECT_TRUE(version["ver"].is_number());

    std::ifstream in(out.Path() / kConfigFolder / "MainTest.json");
    // The ordered type keeps members as they stand in the file. The plain json type sorts them by
    // name, which would make the order check below meaningless.
    const auto config = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    const std::vector<std::string> kMembers{"LocalizationUrl", "VideoDataUrl", "StoryDataurl",
                                            "PianoDataUrl",    "OtherAppUrl",  "SpeechRecognition"};
    std::vector<std::string> order;
    for (const auto& [key, value] : config.items()) order.push_back(key);
    EXPECT_EQ(order, kMembers) << "the download order is the file's member order";
    // Starts with the two configuration files' own names, so a catalogue that reuses either of
    // them is caught as a duplicate as well.
    std::set<std::string> names{"Version.json", "MainTest.json"};
    for (const auto& member : kMembers) {
        // Stops the test before config[member] is read for a member that is not there, which is
        // not allowed on a const object.
        ASSERT_TRUE(config.contains(member) && config[member].is_string()) << member;
        const auto url = config[member].get<std::string>();
        EXPECT_EQ(url.rfind(kBase, 0), 0u) << url;
        EXPECT_TRUE(url.ends_with(".json")) << url;
        // insert reports false in second when the name is already in the set. Only the last
        // segment is compared, so equal file names in different folders count as a clash.
        EXPECT_TRUE(names.insert(LastSegment(url)).second) << "file name used twice: " << url;
    }
}

TEST_F(SampleContentTest, EveryTranslationHasOneEntryPerLanguageAndVoiceOversAreMp3) {
    const auto catalogue = ReadJson(out.Path() / kConfigFolder / "Localization.json");
    const auto languages = catalogue["Languages"].size();
    // With fewer than two languages the voice-over loop below, which starts at index 1, would have
    // nothing to look at.
    ASSERT_GE(languages, 2u);
    for (const char* table : {"LocalizationTextBindings", "LocalizationAudioBindings"})
        for (const auto& [tag, row] : catalogue[table].items()) EXPECT_EQ(row.size(), languages) << tag;
    // Entry 0 of each row is left out of the extension check; with two languages only row[1] is
    // tested.
    for (const auto& [tag, row] : catalogue["LocalizationAudioBindings"].items())
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_TRUE(row[i].get<std::string>().ends_with(".mp3")) << tag;
}

TEST_F(SampleContentTest, EveryListedVoiceOverIsSpokenIntoTheTreeAndNoneIsCommitted) {
    const auto list = ReadJson(fs::path(MERROWIN_CONTENT_SOURCE_DIR) / ContentGenerator::kVoiceOverList);
    ASSERT_TRUE(list["VoiceOvers"].is_array());
    // Holds paths relative to the tree, as the list writes them, so catalogue URLs must lose their
    // base before they are looked up.
    std::set<std::string> spoken;
    for (const auto& line : list["VoiceOvers"]) {
        const auto file = line["File"].get<std::string>();
        spoken.insert(file);
        // A committed copy would hide a failure to speak the line, because the file would be in
        // the source tree anyway.
        EXPECT_FALSE(fs::exists(fs::path(MERROWIN_CONTENT_SOURCE_DIR) / file)) << file << " is made, not committed";
        EXPECT_TRUE(LooksLikeMp3(Bytes(out.Path() / file))) << file;
    }
    EXPECT_FALSE(fs::exists(out.Path() / ContentGenerator::kVoiceOverList)) << "the list stays out of the tree";
    // Every voice-over a catalogue names is one of them.
    const auto localisation = ReadJson(out.Path() / kConfigFolder / "Localization.json");
    std::vector<std::string> urls;
    CollectStrings(localisation["LocalizationAudioBindings"], urls);
    for (const auto& url : urls) {
        // An empty entry names no file, and the substr below would throw on a text shorter than
        // the base.
        if (url.empty()) continue;
        EXPECT_TRUE(spoken.contains(url.substr(std::string(kBase).size() + 1))) << url;
    }
}

// The books are written with the story catalogue: every word of every page has festival's time for it, in the
// order spoken, and the pictures and narration the catalogue names are in the tree.
TEST_F(SampleContentTest, SampleStoryBooksAreNarratedWithATimeForEveryWord) {
    const auto catalogue = ReadJson(out.Path() / kConfigFolder / "Stories.json");
    ASSERT_TRUE(catalogue["Stories"].is_array());
    EXPECT_EQ(catalogue["Stories"].size(), 4u);
    std::set<std::string> backgrounds;
    // Turns a catalogue URL into its path in the tree. It throws for a text shorter than the base,
    // which fails the test.
    const auto local = [](const nlohmann::json& url) {
        return url.get<std::string>().substr(std::string(kBase).size() + 1);
    };
    for (const auto& story : catalogue["Stories"]) {
        const std::string name = story["StoryName"];
        EXPECT_TRUE(LooksLikeMp3(Bytes(out.Path() / local(story["VoiceOverUrl"])))) << name;
        backgrounds.insert(story["PageBackgroundUrl"].get<std::string>());
        const auto& pages = story["PageList"];
        EXPECT_GE(pages.size(), 6u) << name;
        EXPECT_LE(pages.size(), 8u) << name;
        // Set once per book and not per page, so times must keep rising across page turns.
        // Starting at -1 lets the first word begin at 0.
        double last = -1.0;
        for (const auto& page : pages) {
            const std::string text = page["PageStory"];
            // Takes words to be parted by exactly one space: "A red kite" has two spaces and so
            // three words. A double space would count as an extra word, and the book writer
            // refuses such text.
            const auto words = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
            ASSERT_EQ(page["TimeStamp"].size(), words) << name << ": " << text;
            for (const auto& stamp : page["TimeStamp"]) {
                EXPECT_GT(stamp.get<double>(), last) << name << ": " << text;
                last = stamp.get<double>();
            }
            const auto picture = Bytes(out.Path() / local(page["ImageUrl"]));
            // Compares bytes 1 to 3 of the PNG signature, and the size test comes first so that
            // those reads stay in range.
            EXPECT_TRUE(picture.size() > 8 && picture[1] == 'P' && picture[2] == 'N' && picture[3] == 'G') << text;
        }
    }
    EXPECT_EQ(backgrounds.size(), 1u) << "the books share one page background";
    EXPECT_FALSE(fs::exists(out.Path() / StoryBookWriter::kBookList)) << "the book list stays out of the tree";
}

TEST(SampleContentSourcesTest, CommittedContentStaysUnderFiveMegabytes) {
    std::uintmax_t bytes = 0;
    // Directories are passed over, since file_size is meant for regular files. The limit works out
    // at 5,242,880 bytes, and a total of exactly that fails.
    for (const auto& entry : fs::recursive_directory_iterator(MERROWIN_CONTENT_SOURCE_DIR))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, 5u * 1024 * 1024);
}

TEST(ContentGeneratorUrlTest, RelativeUrlsAreRecognisedByPathAndExtension) {
    struct Case {
        const char* text;
        bool relative;
    };
    // A bare "Videos.json" counts although it has no folder, while an upper-case extension or a
    // second dot in the name does not. Sentences that end in punctuation must stay out, or
    // ordinary catalogue text would be treated as a file.
    constexpr Case kCases[] = {
        {"media/img/star.png", true},
        {"Videos.json", true},
        {"media/rhymes/a.mp4", true},
        {"https://host/x.png", false},
        {"market://details?id=a.b", false},
        {"/abs/x.png", false},
        {"Mia had a red kite", false},
        {"photo.JPG", false},
        {"media/a.b.wav", false},
        {"", false},
        {"Thanks for your feedback!", false},
        {"media/no extension", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(ContentGenerator::IsRelativeUrl(c.text), c.relative) << c.text;
}

// Gives a test an empty source tree to fill and a separate output folder. The error list is a
// member because the generator that produced it is gone by the time the test looks.
class ContentGeneratorFaultTest : public ::testing::Test {
protected:
    // Makes the folders on the way and replaces a file of the same name, so a loop can swap in its
    // next case. The stream is a temporary that closes at the end of its statement, so the text is
    // on disk before a run starts.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((source.Path() / name).parent_path());
        std::ofstream(source.Path() / name) << text;
    }
    // Uses a new generator for each call, so the errors belong to this run alone. It adds no made
    // files, voice lines or cache folder; tests that need those build their own generator.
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
    // Stays in place for all the cases, so the last one can fail only because of its base address.
    Write("media/here.png", "png");
    for (const auto& c : kCases) {
        Write("cat/Catalogue.json", c.json);
        EXPECT_FALSE(Run(c.base)) << c.json;
        // Ends the test before errors[0] is read from an empty list.
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST_F(ContentGeneratorFaultTest, FileBaseGivesFileUrlsAndTextsStayAsWritten) {
    Write("media/here.png", "png");
    Write("cat/Catalogue.json", R"({"u":"media/here.png","t":"Hello there","n":3})");
    // This base ends in a slash and kBase does not; both must give exactly one slash between the
    // base and the path.
    ASSERT_TRUE(Run("file:///srv/content/"));
    const auto json = ReadJson(out.Path() / "cat/Catalogue.json");
    EXPECT_EQ(json["u"], "file:///srv/content/media/here.png");
    EXPECT_EQ(json["t"], "Hello there");
    EXPECT_EQ(json["n"], 3);
    EXPECT_TRUE(fs::is_regular_file(out.Path() / "media/here.png"));
}

TEST_F(ContentGeneratorFaultTest, FilesAnotherToolMadeAreCopiedInAndMayBeNamed) {
    testsupport::TempDir made;
    fs::create_directories(made.Path() / "media/videos");
    std::ofstream(made.Path() / "media/videos/a.mp4") << "video";
    Write("cat/Catalogue.json", R"({"u":"media/videos/a.mp4"})");
    // The same tree has to fail without the made folder, which shows that AddMadeFiles is what
    // lets the run below succeed.
    EXPECT_FALSE(Run());
    ContentGenerator generator(source.Path(), kBase);
    generator.AddMadeFiles(made.Path());
    ASSERT_TRUE(generator.Generate(out.Path())) << generator.Errors().front();
    EXPECT_EQ(ReadJson(out.Path() / "cat/Catalogue.json")["u"], std::string(kBase) + "/media/videos/a.mp4");
    EXPECT_TRUE(fs::is_regular_file(out.Path() / "media/videos/a.mp4"));
}

TEST_F(ContentGeneratorFaultTest, AVoiceOverListThatCannotBeSpokenFailsWithAReason) {
    struct Case {
        const char* list;
        const char* reason;
    };
    // Each list has one fault. An empty "Text" and a missing one must give the same reason. No
    // tool check stands before these cases, so the reason has to be the first error even where
    // espeak-ng or lame is absent.
    const Case kCases[] = {
        {R"({"VoiceOvers": 3})", "not a list of voice-overs"},
        {R"({"Voices": []})", "not a list of voice-overs"},
        {R"({"VoiceOvers": [{"File": "../up.mp3", "Language": "Spanish", "Text": "Hola"}]})",
         "inside the content tree"},
        {R"({"VoiceOvers": [{"File": "media/hola.wav", "Language": "Spanish", "Text": "Hola"}]})", "no MP3 path"},
        {R"({"VoiceOvers": [{"File": "media/hola.mp3", "Language": "Klingon", "Text": "Hola"}]})",
         "no voice for the language"},
        {R"({"VoiceOvers": [{"File": "media/hola.mp3", "Language": "Spanish", "Text": ""}]})", "no text to speak"},
        {R"({"VoiceOvers": [{"File": "media/hola.mp3", "Language": "Spanish"}]})", "no text to speak"},
    };
    for (const auto& c : kCases) {
        Write(std::string(ContentGenerator::kVoiceOverList), c.list);
        EXPECT_FALSE(Run()) << c.list;
        ASSERT_FALSE(errors.empty()) << c.list;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST_F(ContentGeneratorFaultTest, ASecondRunTakesItsVoiceOversFromTheCacheAndSpeaksNone) {
    if (!OnPath("espeak-ng") || !OnPath("lame"))
        GTEST_SKIP() << "espeak-ng or lame missing (tools/install-deps.sh installs them)";
    testsupport::TempDir cache;
    Write(std::string(ContentGenerator::kVoiceOverList),
          R"({"VoiceOvers": [{"File": "media/es/hola.mp3", "Language": "Spanish", "Text": "¡Hola, amigos!"}]})");
    Write("cat/Catalogue.json", R"({"u":"media/es/hola.mp3"})");
    std::vector<unsigned char> first;
    // Each pass builds a new generator, and the two share the cache folder. The counters start
    // again with each, so the second pass expects 0 spoken and 1 from the cache rather than
    // running totals.
    for (int run = 0; run < 2; ++run) {
        ContentGenerator generator(source.Path(), kBase, cache.Path());
        ASSERT_TRUE(generator.Generate(out.Path())) << generator.Errors().front();
        EXPECT_EQ(generator.Voices().Spoken(), run == 0 ? 1 : 0) << "run " << run;
        EXPECT_EQ(generator.Voices().FromCache(), run == 0 ? 0 : 1) << "run " << run;
        const auto bytes = Bytes(out.Path() / "media/es/hola.mp3");
        EXPECT_TRUE(LooksLikeMp3(bytes));
        // Keeps the first pass's audio, so the cached copy must match the spoken one byte for
        // byte.
        if (run == 0) first = bytes;
        EXPECT_EQ(bytes, first);
    }
    EXPECT_EQ(ReadJson(out.Path() / "cat/Catalogue.json")["u"], std::string(kBase) + "/media/es/hola.mp3");
    std::size_t cached = 0;
    for (const auto& entry : fs::directory_iterator(cache.Path())) cached += entry.path().extension() == ".mp3";
    EXPECT_EQ(cached, 1u) << "and nothing half-written beside it";
}

}  // namespace

namespace {

TEST_F(ContentGeneratorFaultTest, TheAppsVoiceLinesAreSpokenInEachLanguageUnderTheirTags) {
    if (!OnPath("espeak-ng") || !OnPath("lame"))
        GTEST_SKIP() << "espeak-ng or lame missing (tools/install-deps.sh installs them)";
    testsupport::TempDir lines, voices, cache;
    std::ofstream(lines.Path() / "VoiceLines.json")
        << R"({"Lines": [{"Tag": "goodjob", "English": "Good job!", "Spanish": "¡Buen trabajo!"},
                         {"Tag": "Join Dots", "English": "Join the dots!", "Spanish": "¡Une los puntos!"}]})";
    ContentGenerator generator(source.Path(), kBase, cache.Path());
    // The list and the folder for its audio both lie outside the source and output trees. The
    // source tree is empty here, and the run must still succeed.
    generator.AddVoiceLines(lines.Path() / "VoiceLines.json", voices.Path());
    ASSERT_TRUE(generator.Generate(out.Path())) << generator.Errors().front();
    for (const char* file : {"English/goodjob.mp3", "Spanish/goodjob.mp3", "English/Join Dots.mp3"})
        EXPECT_TRUE(LooksLikeMp3(Bytes(voices.Path() / file))) << file;
    // Differing bytes show that each language was spoken by itself, and not one clip written under
    // both folders.
    EXPECT_NE(Bytes(voices.Path() / "English/goodjob.mp3"), Bytes(voices.Path() / "Spanish/goodjob.mp3"));
    EXPECT_FALSE(fs::exists(out.Path() / "English")) << "they stay out of the content tree";
}

TEST_F(ContentGeneratorFaultTest, AVoiceLineListWithAFaultyTagFailsWithAReason) {
    struct Case {
        const char* list;
        const char* reason;
    };
    // An empty tag, a tag that climbs out of its folder and a tag used twice share one reason,
    // since the tag becomes the file name: the second "a" would land on the first one's
    // English/a.mp3.
    const Case kCases[] = {
        {R"({"Lines": {}})", "not a list of voice lines"},
        {R"({"Lines": [{"Tag": "../up", "English": "Up", "Spanish": "Arriba"}]})", "no tag of its own"},
        {R"({"Lines": [{"Tag": "", "English": "Up", "Spanish": "Arriba"}]})", "no tag of its own"},
        {R"({"Lines": [{"Tag": "a", "English": "A", "Spanish": "a"}, {"Tag": "a", "English": "B", "Spanish": "b"}]})",
         "no tag of its own"},
        {R"({"Lines": [{"Tag": "a", "English": "A"}]})", "no text to speak"},
    };
    testsupport::TempDir lines, voices;
    for (const auto& c : kCases) {
        std::ofstream(lines.Path() / "VoiceLines.json", std::ios::trunc) << c.list;
        // Made anew for each case, so the first error comes from this list and not from an earlier
        // one.
        ContentGenerator generator(source.Path(), kBase);
        generator.AddVoiceLines(lines.Path() / "VoiceLines.json", voices.Path());
        EXPECT_FALSE(generator.Generate(out.Path())) << c.list;
        ASSERT_FALSE(generator.Errors().empty()) << c.list;
        EXPECT_NE(generator.Errors()[0].find(c.reason), std::string::npos) << generator.Errors()[0];
    }
}

}  // namespace
