// The part of the bake that touches texels: SVG to tiles, tiles to atlas pages.
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"

int main(int count, char** values) {
    // Leaves out the program's own name, so the counts below are those of the command and its
    // parameters.
    const std::vector<std::string> arguments(values + 1, values + count);
    try {
        if (arguments.size() == 1 && arguments[0] == "render") {
            pup::RenderTiles();
        } else if (arguments.size() == 1 && arguments[0] == "pack") {
            pup::PackTiles();
        } else if (arguments.size() == 4 && arguments[0] == "compose") {
            // A size that is not a number makes stoi throw, which ends in the handler below.
            pup::ComposePage(arguments[1], std::stoi(arguments[2]), std::stoi(arguments[3]));
        } else {
            std::cerr << "usage: rasteriser render | pack | compose FILE WIDTH HEIGHT\n";
            // 2 stands for a wrong call and 1 for a command that failed, so a caller can tell them
            // apart.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
