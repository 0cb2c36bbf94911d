/*
 * Draws a PDF with cairo, placing text, panels and JPEG pictures from the top of each page down.
 * The layout rests on `cursor`, where the next item begins: `cover` and `chapter` set it outright,
 * and other items ask `take` for their height, which turns the page first if need be. Text is
 * measured and drawn in the font that `use` set last, so that call comes before `widthOf`,
 * `wrapped` and `write`. `finish` comes last, as it closes the surface and reports errors.
 */
#include "help/Booklet.h"

#include <cairo-pdf.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/host/Text.h"
#include "engine/render/Bitmap.h"

namespace taltrove {
namespace {

// In points, 72 to the inch, so the text is 595 - 96 = 499 wide.
constexpr float pageWidth = 595, pageHeight = 842, margin = 48, textWidth = pageWidth - 2 * margin;
constexpr float lineHeight = 16, gap = 10;
constexpr Color slate = Color::hex(0x1d232e), amber = Color::hex(0xffb22e), mist = Color::hex(0xeef1f5);

}  // namespace

Booklet::Booklet(const Path& file)
    : surface(cairo_pdf_surface_create(file.c_str(), pageWidth, pageHeight)), pen(cairo_create(surface)) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Taltrove");
}

// Releases both without looking at their status, so an error goes unnoticed unless `finish` ran
// before.
Booklet::~Booklet() {
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
}

// Draws on the current page without turning it, so it belongs before other content. The next item
// starts at 140 + 20 = 160.
void Booklet::cover(std::string_view title, std::string_view subtitle) {
    constexpr float height = 140, block = 24;
    fill({0, 0, pageWidth, height}, slate);
    fill({margin + 14, 42, block, block}, amber, 4);
    fill({margin, 70, block, block}, mist, 4);
    fill({margin + 28, 70, block, block}, Color::hex(0x7f93b2), 4);
    use({44, true, mist});
    write({margin + 70, 84}, title);
    use({14, false, amber});
    write({margin + 72, 110}, subtitle);
    cursor = height + 2 * gap;
}

void Booklet::chapter(std::string_view title) {
    turnPage();
    fill({0, 0, pageWidth, 76}, slate);
    use({24, true, amber});
    write({margin, 48}, title);
    cursor = 76 + 2 * gap;
}

void Booklet::heading(std::string_view title) {
    const float top = take(30);
    use({15, true, slate});
    write({margin, top + 20}, title);
}

void Booklet::paragraph(std::string_view words) {
    flow(words, 0);
}

void Booklet::steps(const std::vector<std::string_view>& numbered) {
    int number = 0;
    for (const std::string_view words : numbered) {
        // Takes a line only to turn the page if needed, then gives it back. `flow` takes the same
        // line again, so the number and the first words share a page.
        const float top = take(lineHeight);
        cursor = top;
        fill({margin, top, 17, 17}, amber, 8.5f);
        use({10, true, slate});
        write({margin + 5.6f, top + 12}, std::to_string(++number));
        flow(words, 26);
    }
}

void Booklet::pictures(const std::vector<Path>& files) {
    // Two files get (499 + 10) / 2 - 10 = 244.5 each, with one gap between them. `files` must not
    // be empty, as its size divides.
    const float width = (textWidth + gap) / float(files.size()) - gap, height = width * 9 / 16;
    Rect area{margin, take(height + gap), width, height};
    for (const Path& file : files) {
        picture(file, area);
        area.x += width + gap;
    }
}

void Booklet::tableRow(std::string_view action, std::string_view keys, std::string_view gamepad, bool isHeader) {
    constexpr float height = 21, keysColumn = margin + 190, gamepadColumn = margin + 358;
    const float top = take(height), baseline = top + 14;
    // The header counts as row 0 and is filled with slate. Below it, rows 2, 4 and so on get mist.
    rows = isHeader ? 0 : rows + 1;
    if (rows % 2 == 0) fill({margin, top, textWidth, height}, isHeader ? slate : mist);
    use({10, isHeader, isHeader ? mist : slate});
    write({margin + 8, baseline}, action);
    write({gamepadColumn, baseline}, gamepad);
    if (isHeader) return write({keysColumn, baseline}, keys);

    float x = keysColumn;
    for (const std::string_view key : text::split(keys, '|')) {
        // Sets the font before measuring. `fill` then changes the colour, hence the second `use`
        // before the text.
        use({9, true, slate});
        const float width = widthOf(key) + 10;
        fill({x, top + 3, width, height - 6}, Color::hex(0xffdf9e), 3);
        use({9, true, slate});
        write({x + 5, baseline}, key);
        x += width + 3;
    }
}

void Booklet::finish() {
    // An error stays in a cairo context, so one look covers the drawing so far. The surface is
    // asked after finishing, when the output is written.
    const cairo_status_t drawing = cairo_status(pen);
    cairo_surface_finish(surface);
    for (const cairo_status_t status : {drawing, cairo_surface_status(surface)})
        if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error{cairo_status_to_string(status)};
}

void Booklet::use(const Font& font) {
    cairo_select_font_face(pen, "Roboto", CAIRO_FONT_SLANT_NORMAL,
                           font.isBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, font.size);
    cairo_set_source_rgb(pen, font.color.r, font.color.g, font.color.b);
}

float Booklet::widthOf(std::string_view words) {
    cairo_text_extents_t extents;
    cairo_text_extents(pen, std::string{words}.c_str(), &extents);
    return float(extents.x_advance);
}

std::vector<std::string> Booklet::wrapped(std::string_view words, float width) {
    std::vector<std::string> lines{""};
    for (const std::string_view word : text::split(words, ' ')) {
        // Measures without the trailing blank. A word wider than `width` isn't broken but gets a
        // line of its own; if it comes first, an empty line stays above it.
        if (widthOf(lines.back() + std::string{word}) > width) lines.emplace_back();
        (lines.back() += word) += ' ';
    }
    return lines;
}

void Booklet::write(Vec2 baseline, std::string_view words) {
    cairo_move_to(pen, baseline.x, baseline.y);
    cairo_show_text(pen, std::string{words}.c_str());
}

void Booklet::fill(const Rect& area, const Color& color, float radius) {
    outline(area, radius);
    cairo_set_source_rgb(pen, color.r, color.g, color.b);
    cairo_fill(pen);
}

void Booklet::outline(const Rect& area, float radius) {
    const Vec2 low = area.inset(radius).min(), high = area.inset(radius).max();
    // `write` leaves a current point behind its text, and without a new path the first arc would
    // be joined to it.
    cairo_new_path(pen);
    float angle = 0;
    // Clockwise from the lower right, as y grows downwards. cairo joins the quarter arcs with
    // straight edges.
    for (const Vec2 corner : {high, {low.x, high.y}, low, {high.x, low.y}}) {
        cairo_arc(pen, corner.x, corner.y, radius, angle, angle + pi / 2);
        angle += pi / 2;
    }
    cairo_close_path(pen);
}

float Booklet::take(float height) {
    // With `cursor` at 810, 16 more would pass 842 - 24 = 818, so the page turns and the result is
    // 48.
    if (cursor + height > pageHeight - margin / 2) turnPage();
    return std::exchange(cursor, cursor + height);
}

void Booklet::turnPage() {
    cairo_show_page(pen);
    cursor = margin;
}

void Booklet::flow(std::string_view words, float indent) {
    use({11, false, slate});
    for (const std::string& line : wrapped(words, textWidth - indent))
        write({margin + indent, take(lineHeight) + 12}, line);
    cursor += gap * 0.7f;
}

// The JPEG goes into the document as it is, so the surface only has to have its size.
void Booklet::picture(const Path& file, const Rect& area) {
    const std::string content = Files::read(file).value_or("");
    const std::vector<std::uint8_t> bytes{content.begin(), content.end()};
    const auto decoded = Bitmap::decode(bytes);
    if (!decoded) throw std::runtime_error{file.native() + " is not a picture"};

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, decoded->width, decoded->height);
    // cairo keeps the pointer beyond this method, so it gets its own copy, made with `malloc` to
    // match `std::free`.
    auto* kept = static_cast<unsigned char*>(std::memcpy(std::malloc(bytes.size()), bytes.data(), bytes.size()));
    cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_JPEG, kept, bytes.size(), std::free, kept);
    // Limits the clip, offset and scale to this picture; without the restore they would affect
    // later drawing.
    cairo_save(pen);
    outline(area, 5);
    cairo_clip(pen);
    cairo_translate(pen, area.x, area.y);
    cairo_scale(pen, area.width / float(decoded->width), area.height / float(decoded->height));
    cairo_set_source_surface(pen, image, 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
    cairo_surface_destroy(image);
}

}  // namespace taltrove
