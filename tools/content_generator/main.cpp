#include <CLI/CLI.hpp>

#include <iostream>

#include "ContentGenerator.h"

// content_generator --source content --out build/content --base file:///.../build/content
int main(int argc, char** argv) {
    CLI::App app{"Writes the content tree with absolute URLs under a base"};
    std::string source, out, base;
    app.add_option("--source", source, "the committed content sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "where the tree is written")->required();
    app.add_option("--base", base, "the URL the tree is served from")->required();
    CLI11_PARSE(app, argc, argv);

    ContentGenerator generator(source, base);
    if (generator.Generate(out)) return 0;
    for (const auto& error : generator.Errors()) std::cerr << "content_generator: " << error << '\n';
    return 1;
}
