/*
 * Gives textures and render targets their storage on the device, and takes back what has gone
 * unused. `TextureStore::of` is the way in: it notes the present scene for textures with a
 * painter, and on first use, or after the GL name was freed, uploads the bitmap with its mips or
 * allocates an empty target. `forgetUnused` frees by those notes, and the next call of `of` builds
 * the texture again. Both ways of filling a store go through `bindAndConfigure`, which leaves the
 * texture bound for the calls that follow.
 */
#include "engine/render/gl/TextureStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/Graphics.h"
#include "engine/render/Roster.h"
#include "engine/scene/Scenes.h"

namespace taltrove::gl {
namespace {

constexpr int uploadUnit = 15;       // one that no draw uses
constexpr int scenesKeptUnused = 3;  // outlasts the menus between two levels
constexpr GLenum maxAnisotropy = 0x84FE;

// Half floats fall back to bytes where the device cannot draw into them, so values above 1 are
// then cut off.
GLenum internalFormat(PixelFormat format) {
    if (format == PixelFormat::Depth) return GL_DEPTH_COMPONENT24;
    return format == PixelFormat::HalfFloats && Graphics::drawsHalfFloats() ? GL_RGBA16F : GL_RGBA8;
}

// The share of pixels whose alpha is above 127. The bitmap must not be empty, which `of` sees to
// by putting white in its place.
float coverageOf(const Bitmap& bitmap) {
    return float(std::ranges::count_if(bitmap.pixels, [](Pixel pixel) { return pixel.a > 127; })) /
           float(bitmap.pixels.size());
}

/// Scales alpha so that the given share of the pixels passes the cut.
Bitmap withCoverage(Bitmap bitmap, float coverage) {
    // Ranked in a copy, since the picture's own pixels must stay in place.
    std::vector<Pixel> ranked = bitmap.pixels;
    const auto last = ranked.begin() + std::ptrdiff_t(coverage * float(ranked.size() - 1));
    std::ranges::nth_element(ranked, last, std::greater{}, &Pixel::a);
    // The alpha at the wanted rank is brought to about 132, just past the cut at 127. For alphas
    // 200, 100, 60, 40, 0 and a coverage of 0.5, rank 2 holds 60, and they become 255, 220, 132,
    // 88, 0: three of five pass. The lower bound of 1 avoids dividing by zero.
    for (Pixel& pixel : bitmap.pixels) pixel.a = std::uint8_t(std::min(pixel.a * 132 / std::max<int>(last->a, 1), 255));
    return bitmap;
}

void uploadLevel(int level, const Bitmap& bitmap) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

// Finds any part of the extension list, so a name may be given without its vendor prefix.
bool hasExtension(const char* name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::strstr(all, name);
}

void TextureStore::forgetUnused() {
    // The roster holds just the stores whose `usedInScene` is set, so it can be read without a
    // check.
    for (TextureStore* store : Roster<TextureStore>::all())
        if (Scenes::loadCount() - *store->usedInScene > scenesKeptUnused) store->object.reset();
}

int TextureStore::heldCount() {
    return int(
        std::ranges::count_if(Roster<TextureStore>::all(), [](TextureStore* store) { return store->object.exists(); }));
}

TextureStore::~TextureStore() {
    if (usedInScene) Roster<TextureStore>::remove(this);
}

TextureStore& TextureStore::of(const Texture& texture) {
    TextureStore& store = texture.store.obtain();
    // Joins the roster at the first use and renews the scene at later ones. An optional tells "not
    // yet" from scene 0. Without a painter the pixels could not be made again, so such a store is
    // not listed.
    if (texture.painter && !std::exchange(store.usedInScene, Scenes::loadCount())) Roster<TextureStore>::add(&store);
    if (store.object.exists()) return store;
    if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        store.allocate(*target);
    } else {
        const Bitmap& bitmap = texture.bitmap();
        store.upload(bitmap.empty() ? Texture::white()->bitmap() : bitmap, texture.sampling());
        // Dropped after the upload has read it, to save memory, since the painter can make it
        // again.
        if (texture.painter) texture.picture = {};
    }
    // `bindAndConfigure` left the upload unit active.
    glActiveTexture(GL_TEXTURE0);
    return store;
}

void TextureStore::upload(const Bitmap& bitmap, const Sampling& sampling) {
    bindAndConfigure(sampling);
    // Counts the levels down to a single pixel: 300 by 200 gives 9, as 300 needs nine bits.
    const int levels = sampling.hasMips ? int(std::bit_width(unsigned(std::max(bitmap.width, bitmap.height)))) : 1;
    glTexStorage2D(kind, levels, GL_RGBA8, bitmap.width, bitmap.height);
    // Zero means rows as wide as the bitmap. Other code may have left another length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    uploadLevel(0, bitmap);
    const float coverage = sampling.keepsCoverage ? coverageOf(bitmap) : 0;
    Bitmap smaller;
    for (int level = 1; level < levels; ++level) {
        // Halves the unscaled level before it, not the one adjusted for coverage, so that
        // adjustments do not pile up.
        smaller = (level == 1 ? bitmap : smaller).halved(!sampling.isData);
        uploadLevel(level, sampling.keepsCoverage ? withCoverage(smaller, coverage) : smaller);
    }
}

void TextureStore::allocate(const RenderTarget& target) {
    // Chosen before binding, because the first bind fixes a GL texture's kind for good.
    kind = target.format().isCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    bindAndConfigure(target.sampling());
    glTexStorage2D(kind, target.levelCount(), internalFormat(target.format().pixels), target.size().x, target.size().y);
}

void TextureStore::bindAndConfigure(const Sampling& sampling) {
    // A unit of its own, so that textures already bound for a draw stay where they are.
    glActiveTexture(GL_TEXTURE0 + uploadUnit);
    glBindTexture(kind, object.id());
    const GLint filter = sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
    // Blending two levels nearly doubles a software rasteriser's work, and hardly shows on foliage and ground.
    const bool blendsLevels = !Graphics::isSoftware() || !(sampling.keepsCoverage || sampling.isData);
    const GLint smoothMips = blendsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint mipFilter = sampling.isSmooth ? smoothMips : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, sampling.hasMips ? mipFilter : filter);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(kind, side, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Asked for last, and set just where the extension exists, as GL reports an error for a
    // parameter it does not know.
    if (sampling.hasMips && sampling.repeats && !Graphics::isSoftware() && hasExtension("texture_filter_anisotropic"))
        glTexParameterf(kind, maxAnisotropy, 8);
}

}  // namespace taltrove::gl
