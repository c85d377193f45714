// keltra-bake: turns the sources in content/ into the files that the game reads from datas/.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bake/Baker.h"

// Reads the command line and then does one of two jobs: it draws a contact sheet when pictures are
// asked for, or else bakes the whole content folder. Exceptions from either job end up as a
// message on the error stream and exit code 1.
int main(int argc, char** argv) {
    // Two steps up from the running program, so `/work/build/bin/bake` gives `/work/build`. The
    // default outputs thus follow the program, while `content` is relative to the current
    // directory.
    const bake::fs::path buildFolder = bake::fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::string content = "content";
    std::string output = buildFolder / "datas";
    std::string cache = buildFolder / "bake-cache";
    std::vector<std::string> patterns;
    std::string contactSheet = buildFolder / "contact.png";
    double zoom = 1;

    CLI::App app("Bakes Keltra's content. docs/content.md describes the formats.");
    app.add_option("--content", content, "Folder of the sources")->capture_default_str();
    app.add_option("--out", output, "Folder to bake into")->capture_default_str();
    app.add_option("--cache", cache, "Folder that keeps drawn pictures and sounds")
        ->envname("KELTRA_BAKE_CACHE");
    app.add_option("--show", patterns,
                   "Only draw a contact sheet of these pictures, features, sheets or .art files");
    app.add_option("--to", contactSheet, "File for the contact sheet")->capture_default_str();
    app.add_option("--zoom", zoom, "Scale of the contact sheet")->check(CLI::PositiveNumber);
    // The macro returns from main by itself after `--help` or a wrong option, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::Folders folders{content, output, cache};
        if (!patterns.empty()) {
            bake::writeFile(contactSheet, bake::showPictures(folders, patterns, zoom, std::cout));
            std::cout << contactSheet << "\n";
        } else if (const size_t written = bake::bakeContent(folders, std::cout)) {
            // Reached only when the count is not zero; a run that writes nothing prints no total.
            std::cout << "Baked " << written << " files\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
