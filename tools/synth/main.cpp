// zelko_synth RECIPE.json OUT.wav [INSTRUMENTS.json]: renders one sound recipe, with an
// optional library of shared instruments.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "recipe.h"
#include "song.h"
#include "wav_writer.h"

// Checks the argument count, reads the recipe and library texts whole, parses them into a song,
// then renders and writes it; returns 0 on success, 1 on a reported failure and 2 on wrong usage.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: zelko_synth RECIPE.json OUT.wav [INSTRUMENTS.json]\n";
        return 2;
    }
    std::filesystem::path recipe = argv[1], out = argv[2];
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        if (!in) throw std::runtime_error("cannot read " + p.string());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    try {
        // An empty string tells parseRecipe that there is no library.
        std::string library = argc == 4 ? read(argv[3]) : std::string();
        synth::Song song = synth::parseRecipe(read(recipe), recipe.filename().string(), library);
        // Runs after parsing, so a recipe that fails to parse creates no folder.
        std::filesystem::create_directories(out.parent_path());
        synth::writeWav(out, synth::renderSong(song));
    } catch (const std::exception& e) {
        std::cerr << "zelko_synth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
