// The story corner's play script run by the app itself against the content server on a free loopback port:
// the first book is downloaded over HTTP, read to its last page with the arrow and by dragging, paused and
// muted, closed and left. Everything the app mixes is captured, and each word of a page read through turns
// red within 150 ms of the moment that word is heard in the capture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CapturedRun.h"
#include "CapturedWav.h"
#include "ContentGenerator.h"
#include "LogCapture.h"
#include "SpokenClipFinder.h"
#include "TempDir.h"
#include "content_server/ContentServer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTolerance = 0.150;

// The quiet the clip finder leaves out before a clip's first sound (2% of its peak, as it counts it).
std::size_t LeadingQuiet(std::span<const float> samples) {
    float peak = 0;
    for (const float v : samples) peak = std::max(peak, std::abs(v));
    std::size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) <= peak * 0.02f) ++first;
    return first;
}

// The highlight times of each page by its number ("1/6"), in the order the words turned red.
std::map<std::string, std::vector<std::pair<int, double>>> Highlights(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<std::pair<int, double>>> pages;
    std::string page;
    for (const auto& line : lines) {
        if (line.starts_with("[story] page ")) {
            page = line.substr(13);
            pages[page].clear();  // a page laid out again starts over
        }
        int word = 0;
        double at = 0;
        if (std::sscanf(line.c_str(), "[story] red %d t=%lf", &word, &at) == 2) pages[page].emplace_back(word, at);
    }
    return pages;
}

TEST(StoryPlayTest, ABookFromTheContentServerIsReadWithEveryWordRedAsItIsHeard) {
    testsupport::TempDir folder;
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content);
    contentserver::ContentServer server{content};
    ASSERT_TRUE(server.Start()) << "no free loopback port";
    std::string base = server.Url();
    base.pop_back();  // no trailing slash
    ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, base, MERROWIN_VOICE_CACHE_DIR);
    generator.AddMadeFiles(MERROWIN_MADE_CONTENT_DIR);
    ASSERT_TRUE(generator.Generate(content)) << generator.Errors().front();

    // Over HTTP the remote settings are the data folder's own: the edition's sample settings, which show the
    // stories' cabin.
    const fs::path platform = playtest::CapturedRun::Data(folder.Path()) / "platform";
    fs::create_directories(platform);
    fs::copy_file(fs::path(MERROWIN_CONTENT_SOURCE_DIR) / "remote-settings/merrowin/remote_config.json",
                  platform / "remote_config.json");
    testsupport::LogCapture log;
    engine::Log::SetRunReportEnabled(true);
    ASSERT_EQ(playtest::CapturedRun::Play(folder.Path(), "Story.script", 56, {"--content", base}), 0);
    engine::Log::SetRunReportEnabled(false);

    // The road, in order.
    const std::vector<std::string> road{"[scene] Story",
                                        "[toast] Download Completed",
                                        "[analytics] story selected the_little_seed",
                                        "[story] page cover",
                                        "[story] page 1/6",
                                        "[story] page 2/6",
                                        "[story] paused",
                                        "[story] resumed",
                                        "[story] muted",
                                        "[story] unmuted",
                                        "[story] page 3/6",
                                        "[story] page 4/6",
                                        "[story] page 5/6",
                                        "[story] page 6/6",
                                        "[scene] MainMenu"};
    auto at = log.Lines().begin();
    for (const auto& step : road) {
        at = std::find_if(at, log.Lines().end(), [&](const std::string& line) { return line.starts_with(step); });
        if (at == log.Lines().end())
            for (const auto& line : log.Lines()) std::cout << line << '\n';
        ASSERT_NE(at, log.Lines().end()) << "missing, or out of order: " << step;
    }

    // Pages read through without a pause: every word red close to where the capture holds it.
    std::ifstream in(content / "bq/pebblix/android/json_cdn_new/Stories.json");
    const auto catalogue = nlohmann::json::parse(in);
    const auto& book = catalogue["Stories"][0];
    ASSERT_EQ(book["StoryName"], "The Little Seed");
    const auto narration = engine::AudioClip::Load(content / "media/stories/little_seed/narration.mp3");
    ASSERT_FALSE(narration->IsEmpty());
    uitest::CapturedWav capture(playtest::CapturedRun::Wav(folder.Path()));
    ASSERT_EQ(capture.SampleRate(), narration->SampleRate());
    const std::vector<float> heard = capture.Left();
    const std::vector<float> voice = uitest::SpokenClipFinder::LeftOf(narration->Samples());
    const int rate = capture.SampleRate();
    const auto highlights = Highlights(log.Lines());
    for (const int page : {1, 3, 4, 5}) {
        const std::string number = std::to_string(page) + "/6";
        std::vector<double> stamps;
        for (const auto& stamp : book["PageList"][page - 1]["TimeStamp"]) stamps.push_back(stamp.get<double>());
        // The page's stretch of the narration, found in the capture.
        const auto from = static_cast<std::size_t>(stamps.front() * rate);
        const auto to = std::min(voice.size(), static_cast<std::size_t>((stamps.back() + 0.3) * rate));
        const std::span<const float> stretch(voice.data() + from, to - from);
        const std::size_t first = LeadingQuiet(stretch);
        const auto match = uitest::SpokenClipFinder::Find(heard, stretch, rate);
        ASSERT_GT(match.score, 0.7) << "page " << number << " is not heard in the capture";
        const double start = match.seconds - double(first) / rate;  // where stamps.front() sits in the capture
        const auto& red = highlights.at(number);
        ASSERT_EQ(red.size(), stamps.size()) << "page " << number;
        for (const auto& [word, time] : red) {
            const double onset = start + (stamps[static_cast<std::size_t>(word)] - stamps.front());
            EXPECT_NEAR(time, onset, kTolerance) << "page " << number << ", word " << word;
        }
    }
}

}  // namespace
