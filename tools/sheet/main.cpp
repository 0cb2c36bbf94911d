/*
 * Starts an engine with graphics, defines the content and has the contact sheets written into the
 * folder given. The order counts, because the pictures need both the running engine and the
 * defined content.
 */
#include <cstdio>
#include <string_view>

#include "content/Content.h"
#include "engine/Engine.h"
#include "sheet/ContactSheets.h"

int main(int argc, char** argv) {
    using namespace taltrove;
    // "--help" also begins with a dash, so it shares the branch for wrong arguments. Being asked
    // for, its text goes to the standard output and the exit code is 0 instead of 2.
    const bool asksForHelp = argc == 2 && std::string_view(argv[1]) == "--help";
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::fputs(
            "Usage: taltrove-sheet DIR [WORDS]\n"
            "Writes a picture of every object and material into DIR, and contact sheets into DIR/sheets.\n"
            "With WORDS, only of those whose resource path contains one of them, as in \"QdiTree/,Bottle\".\n",
            asksForHelp ? stdout : stderr);
        return asksForHelp ? 0 : 2;
    }
    try {
        Engine engine({});
        engine.startGraphics();
        content::defineAll();
        writeContactSheets(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
