/*
 * Reads the command line, hands the folders to a ContentGenerator, generates the tree and reports
 * the outcome. The optional voice lines and ready-made files are added before Generate runs.
 * Warnings and errors go to stderr and the summary to stdout. The exit code is 0 on success, 1
 * when generating failed and 2 when the voice options do not match.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <iomanip>
#include <iostream>

#include "ContentGenerator.h"

// content_generator --source content --out build/content --base file:///.../build/content [--voice-cache DIR]
//                   [--voice-lines resources/VoiceLines.json --voice-lines-out build/voices] [--made DIR]
int main(int argc, char** argv) {
    CLI::App app{"Writes the content tree with absolute URLs under a base"};
    std::string source, out, base, voiceCache, voiceLines, voiceLinesOut, made;
    app.add_option("--source", source, "the committed content sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "where the tree is written")->required();
    app.add_option("--base", base, "the URL the tree is served from")->required();
    app.add_option("--voice-cache", voiceCache, "where spoken voice-overs are kept for the next run");
    app.add_option("--voice-lines", voiceLines, "the app's own voice lines (Tag, English, Spanish)")
        ->check(CLI::ExistingFile);
    app.add_option("--voice-lines-out", voiceLinesOut, "where they are spoken, <Language>/<Tag>.mp3");
    app.add_option("--made", made, "files other tools made, as paths from the content root (the sample videos)")
        ->check(CLI::ExistingDirectory);
    // Returns from main by itself on a bad option or --help, with the library's exit code.
    CLI11_PARSE(app, argc, argv);
    // Either both are given or neither: lines without a folder have nowhere to go, and a folder
    // without lines has no use.
    if (voiceLines.empty() != voiceLinesOut.empty()) {
        std::cerr << "content_generator: --voice-lines and --voice-lines-out go together\n";
        return 2;
    }

    ContentGenerator generator(source, base, voiceCache);
    if (!voiceLines.empty()) generator.AddVoiceLines(voiceLines, voiceLinesOut);
    if (!made.empty()) generator.AddMadeFiles(made);
    // The steady clock is not moved by changes of the system time, so the duration cannot come out
    // negative.
    const auto started = std::chrono::steady_clock::now();
    const bool ok = generator.Generate(out);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    const auto& voices = generator.Voices();
    for (const auto& warning : voices.Warnings()) std::cerr << "content_generator: " << warning << '\n';
    // A run without voice-overs prints no summary.
    if (voices.Spoken() + voices.FromCache() > 0)
        std::cout << "content_generator: " << voices.Spoken() << " voice-overs spoken, " << voices.FromCache()
                  << " from the cache over " << voices.Workers(voices.Spoken() + voices.FromCache())
                  << " workers; the tree took " << std::fixed << std::setprecision(2) << took.count() << " s\n";
    if (ok) return 0;
    for (const auto& error : generator.Errors()) std::cerr << "content_generator: " << error << '\n';
    return 1;
}
