#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Files.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace taltrove {

/// An A4 document in the game's colours, written from the top down. What doesn't fit starts a new page.
/// Throws if a picture is missing or the file can't be written.
class Booklet {
public:
    explicit Booklet(const Path& file);
    Booklet(const Booklet&) = delete;
    ~Booklet();

    void cover(std::string_view title, std::string_view subtitle);
    /// Starts a page.
    void chapter(std::string_view title);
    void heading(std::string_view title);
    void paragraph(std::string_view words);
    void steps(const std::vector<std::string_view>& numbered);
    /// JPEG files, side by side across the page.
    void pictures(const std::vector<Path>& files);
    /// Three columns. In the second, "|" separates key caps.
    void tableRow(std::string_view action, std::string_view keys, std::string_view gamepad, bool isHeader = false);
    void finish();

private:
    struct Font {
        float size;
        bool isBold;
        Color color;
    };

    void use(const Font& font);
    float widthOf(std::string_view words);
    std::vector<std::string> wrapped(std::string_view words, float width);
    void write(Vec2 baseline, std::string_view words);
    void fill(const Rect& area, const Color& color, float radius = 0);
    void outline(const Rect& area, float radius);
    /// Takes that much of the page, or of the next, and returns its top.
    float take(float height);
    void turnPage();
    void flow(std::string_view words, float indent);
    void picture(const Path& file, const Rect& area);

    cairo_surface_t* surface;
    cairo_t* pen;
    float cursor = 0;
    int rows = 0;
};

}  // namespace taltrove
