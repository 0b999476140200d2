#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "SampleVideoMaker.h"

// sample_video_maker --list tools/content_generator/sample_videos.json --out build/content/made --cache DIR
//                    [--voice-cache DIR]
int main(int argc, char** argv) {
    CLI::App app{"Makes the sample videos of the bundled content and their pictures"};
    std::string list, out, cache, voiceCache;
    app.add_option("--list", list, "the list of videos and pictures")->required()->check(CLI::ExistingFile);
    app.add_option("--out", out, "where they are written, as paths from the content root")->required();
    app.add_option("--cache", cache, "where encoded videos are kept for the next run");
    app.add_option("--voice-cache", voiceCache, "where spoken lines are kept for the next run");
    CLI11_PARSE(app, argc, argv);
    // A failing encoder closes its input; that is reported, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // The tune is rendered offline; no sound device is wanted.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    SampleVideoMaker maker(cache, voiceCache);
    const bool ok = maker.Make(list, out);
    std::cout << "sample_video_maker: " << maker.Encoded() << " videos encoded, " << maker.FromCache()
              << " from the cache\n";
    for (const auto& error : maker.Errors()) std::cerr << "sample_video_maker: " << error << '\n';
    return ok ? 0 : 1;
}
