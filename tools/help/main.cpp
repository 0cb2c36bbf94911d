#include <cairo.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "help/Manual.h"

int main(int argc, char** argv) {
    using namespace taltrove;
    using texts::Translations;
    if (argc != 3) {
        fmt::print(stderr, "Usage: taltrove-help PICTURES DIR\nWrites the help documents into DIR.\n");
        return 2;
    }
    constexpr Translations fileNames{"kv-help-en.pdf", "kv-help-es.pdf", "kv-help-ru.pdf"};
    try {
        Files::createFolders(argv[2]);
        for (const texts::Language language :
             {&Translations::english, &Translations::spanish, &Translations::russian}) {
            Booklet booklet{Path{argv[2]} / (fileNames.*language)};
            writeManual(booklet, language, argv[1]);
            booklet.finish();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "taltrove-help: {}\n", error.what());
        return 1;
    }
    // The font caches hold offsets in place of pointers, so a leak check takes what is left in them for lost.
    cairo_debug_reset_static_data();
    FcFini();
}
