/*
 * Photographs the objects and materials whose path matches the words, and lays the pictures out on
 * captioned sheets. The pictures are first gathered in memory by category, the parent folder of an
 * object's path or "Materials", and then each category is written as single files and as numbered
 * pages. Materials have no object of their own, so each is put on a sample shape and takes the
 * same way through `photograph`. A picture that is empty or can't be written throws and ends the
 * run.
 */
#include "sheet/ContactSheets.h"

#include <map>

#include "content/kit/Canvas.h"
#include "content/kit/Shapes.h"
#include "content/materials/Materials.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"
#include "engine/render/Material.h"
#include "engine/render/Portrait.h"

namespace taltrove {
namespace {

using namespace content;

// Seven columns and 28 pictures make four rows, so a full sheet is 7 * 256 = 1792 wide and 4 *
// (256 + 24) = 1120 high.
constexpr int side = 256, captionHeight = 24, columns = 7, picturesPerSheet = 28;
constexpr Color backdrop = Color::hex(0x7d8896), captionGround = Color::hex(0x232932);

struct Picture {
    std::string key;
    Bitmap bitmap;
};

// Tries the text before the first comma, then calls itself on what follows it, so
// "QdiTree/,Bottle" matches a path with either. An empty word is found in every path.
bool containsAny(std::string_view path, std::string_view words) {
    const std::size_t comma = words.find(',');
    return path.find(words.substr(0, comma)) != path.npos ||
           (comma != words.npos && containsAny(path, words.substr(comma + 1)));
}

void write(const Path& file, const Bitmap& bitmap) {
    const std::vector<std::uint8_t> png = bitmap.encodePng();
    if (bitmap.empty() || !Files::write(file, std::string(png.begin(), png.end())))
        throw std::runtime_error("Can't write " + file.string());
}

// Copies row by row without clipping, so the picture must fit into the sheet at that corner.
void paste(const Bitmap& picture, Bitmap& sheet, IVec2 corner) {
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.at(0, y), picture.width, &sheet.at(corner.x, corner.y + y));
}

Bitmap caption(const std::string& key) {
    // Both coordinates are fractions of the width, so the middle of the height is 0.5 * 24 / 256,
    // about 0.047, and not 0.5.
    const Vec2 middle(0.5f, 0.5f * captionHeight / side);
    return kit::Canvas({side, captionHeight}, captionGround).text(key, middle, 0.04f, colors::white).bitmap();
}

Bitmap contactSheet(std::span<const Picture> pictures) {
    constexpr int rowHeight = side + captionHeight;
    const int count = int(pictures.size());
    // The rows are rounded up: ten pictures need (10 + 6) / 7 = 2 rows, and a sheet of 1792 by
    // 560. Fewer than seven pictures make a narrower sheet.
    Bitmap sheet(std::min(count, columns) * side, (count + columns - 1) / columns * rowHeight, captionGround);
    for (int i = 0; i < count; ++i) {
        // The first row takes the highest y. On that sheet of ten, picture 0 has its corner at (0,
        // 280) and picture 8 at (256, 0). The caption lies at the corner, and the picture starts
        // 24 above it.
        const IVec2 corner(i % columns * side, sheet.height - (i / columns + 1) * rowHeight);
        paste(caption(pictures[i].key), sheet, corner);
        paste(pictures[i].bitmap, sheet, corner + IVec2(0, captionHeight));
    }
    return sheet;
}

void writeCategory(const Path& folder, const std::string& category, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) write(folder / (picture.key + ".png"), picture.bitmap);
    // Each turn cuts a page off the front of the span, so 60 pictures give pages of 28, 28 and 4.
    for (int page = 1; !pictures.empty(); ++page) {
        const std::size_t count = std::min<std::size_t>(pictures.size(), picturesPerSheet);
        write(folder / "sheets" / (category + "-" + std::to_string(page) + ".png"),
              contactSheet(pictures.first(count)));
        pictures = pictures.subspan(count);
    }
}

Bitmap photograph(SceneObject& subject) {
    Portrait portrait = Catalogue::portraitFor(subject);
    portrait.size = IVec2(side);
    portrait.background = backdrop;
    return portrait.take(subject);
}

/// A shape that suits the material: a block for what is laid on in metres, a board for a picture, else a ball.
SceneObject& sampleOf(const MaterialPtr& material) {
    const auto isAmong = [&](const std::vector<MaterialPtr>& family) {
        return std::ranges::count(family, material) > 0;
    };
    // The mapping is asked first, so a target or door material that is not mapped by `Uv` gets the
    // block too.
    const kit::Model shape = material->mapping != Mapping::Uv ? kit::box({1.5f, 1.5f, 0.25f})
                             : isAmong(targetMaterials())     ? kit::box({1, 1, 0.02f}).projected()
                             : isAmong(doorMaterials())       ? kit::box({1, 2, 0.05f}).projected()
                                                              : kit::sphere(0.5f, 32).fitted();
    // A blended material gets a china ball beside its shape, so that there is something to see
    // through it. For others an empty model is added.
    const kit::Model seenThrough =
        material->isBlended() ? kit::sphere(0.35f, 24).at(0, 0, 0.5f).paint(kit::paints::china) : kit::Model();
    const std::string path = "Samples/" + material->name;
    Templates::define(path, [sample = shape.paint(material) + seenThrough](SceneObject& root) { show(root, sample); });
    return *Templates::load(path);
}

}  // namespace

void writeContactSheets(const Path& folder, const std::string& words) {
    std::map<std::string, std::vector<Picture>> categories;
    for (const std::string& key : Catalogue::objectKeys()) {
        const std::string path = Catalogue::pathOf(key);
        if (containsAny(path, words))
            categories[Path(path).parent_path()].push_back({key, photograph(*Templates::load(path))});
    }
    for (const std::string& name : materialNames())
        if (containsAny("Materials/" + name, words))
            categories["Materials"].push_back({name, photograph(sampleOf(material(name)))});
    for (const auto& [category, pictures] : categories) writeCategory(folder, category, pictures);
}

}  // namespace taltrove
