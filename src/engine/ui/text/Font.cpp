/*
 * Opens a FreeType face for a typeface on its first use and answers with glyph indexes, widths and
 * coverage images. Widths are counted in ems from the unscaled font, so one cached value serves
 * every size and the caller multiplies by its own. Icon names are turned into glyphs through the
 * font's table of ligatures. Without a face, glyphs other than tabs have no width and rasterise
 * gives empty coverage.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/host/Log.h"
#include "engine/host/Text.h"
#include "engine/ui/text/Ligatures.h"

namespace taltrove {
namespace {

constexpr const char* fontFolder = "/usr/share/fonts/truetype/";
// In the order of Typeface, whose value is the index.
constexpr std::array fontFiles = {
    "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Black.ttf",
    "material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr char32_t endOfCyrillic = 0x500;
constexpr float tabWidth = 6.5f;
constexpr float subpixels = 64;

std::vector<uint8_t> substitutionTable(FT_Face face) {
    FT_ULong length = 0;
    // The first call has no buffer and asks for the length; the second one fills the table.
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, table.data(), &length);
    return table;
}

}  // namespace

struct Font::State {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool isHinted = true;
    std::array<Glyph, endOfCyrillic> commonGlyphs;
    std::vector<uint8_t> substitutions;
    std::map<std::string, uint32_t, std::less<>> ligatures;

    Glyph lookUp(char32_t character) const {
        if (!face || character < ' ') return {0, 0};
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Font units over units per em: 1024 of 2048 give an advance of 0.5.
        return {index, float(advance) / face->units_per_EM};
    }
};

Font& Font::of(Typeface face) {
    static std::array<std::unique_ptr<Font>, fontFiles.size()> fonts;
    auto& font = fonts[size_t(face)];
    if (!font) font = std::make_unique<Font>(face);
    return *font;
}

Font::Font(Typeface face) : state(std::make_unique<State>()) {
    const std::string path = std::string(fontFolder) + fontFiles[size_t(face)];
    state->isHinted = face != Typeface::Symbols;
    if (FT_Init_FreeType(&state->library) != 0 || FT_New_Face(state->library, path.c_str(), 0, &state->face) != 0) {
        state->face = nullptr;
        // Without it no text is drawn at all.
        Log::error("The font {} cannot be opened, so texts are not shown: install the game's fonts", path);
    }
}

Font::~Font() {
    // Closing the library also frees the face that belongs to it.
    FT_Done_FreeType(state->library);
}

Font::Glyph Font::glyph(char32_t character, float pen) {
    // A tab ends at the next multiple of 6.5 ems: from 8 it advances by 5 to 13.
    if (character == '\t') return {0, tabWidth - std::fmod(pen, tabWidth)};
    if (character >= endOfCyrillic) return state->lookUp(character);
    Glyph& known = state->commonGlyphs[character];
    // A negative advance marks a character that has not been looked up yet.
    if (known.advance < 0) known = state->lookUp(character);
    return known;
}

uint32_t Font::ligature(std::string_view word) {
    if (const auto known = state->ligatures.find(word); known != state->ligatures.end()) return known->second;
    if (!state->face) return 0;
    if (state->substitutions.empty()) state->substitutions = substitutionTable(state->face);

    std::vector<uint32_t> letters;
    // The cast keeps bytes above 127 from turning into huge characters where char is signed.
    for (char letter : word) letters.push_back(glyph(static_cast<unsigned char>(letter)).index);
    const uint32_t found = findLigature(state->substitutions, letters);
    if (found == 0) Log::warning("The icon font has no symbol '{}'", word);
    // A name without a symbol is stored as 0 too, so its warning is logged once.
    return state->ligatures[std::string(word)] = found;
}

float Font::width(std::string_view text) {
    float sum = 0;
    for (size_t offset = 0; offset < text.size();) sum += glyph(text::readCharacter(text, offset), sum).advance;
    return sum;
}

Coverage Font::rasterise(uint32_t glyphIndex, float size, float shift) {
    FT_Face face = state->face;
    // At 72 dots per inch a point is a pixel, and FreeType counts in 1/64 of it: a shift of 1/3
    // becomes 21.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(size * subpixels), 72, 72) != 0) return {};
    FT_Vector pen{std::lround(shift * subpixels), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting snaps heights only, which keeps small text crisp and its widths as measured.
    const FT_Int32 hinting = state->isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | hinting) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType measures the top upwards from the baseline, while offsets here count downwards.
    Coverage coverage{int(bitmap.width), int(bitmap.rows), face->glyph->bitmap_left, -face->glyph->bitmap_top};
    coverage.pixels.resize(size_t(bitmap.width) * bitmap.rows);
    // Rows of the bitmap can be padded, so they are copied one by one, a pitch apart.
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, coverage.width, coverage.pixels.begin() + y * coverage.width);
    return coverage;
}

}  // namespace taltrove
