/*
 * Holds a picture that is given or painted on demand: `size` and `bitmap` can both run the painter
 * while the picture is empty.
 */
#include "engine/render/Texture.h"

namespace taltrove {

TexturePtr Texture::from(Bitmap bitmap, Sampling sampling) {
    return std::make_shared<Texture>(std::move(bitmap), nullptr, sampling);
}

TexturePtr Texture::painted(Painter painter, Sampling sampling) {
    return std::make_shared<Texture>(Bitmap{}, std::move(painter), sampling);
}

const TexturePtr& Texture::white() {
    static const TexturePtr texture = from(Bitmap(2, 2, colors::white));
    return texture;
}

Texture::Texture(Bitmap bitmap, Painter painter, Sampling sampling)
    : picture(std::move(bitmap)), painter(std::move(painter)), howSampled(sampling) {}

IVec2 Texture::size() const {
    // The size outlives the picture, so asking for it after the picture was dropped does not paint
    // again.
    if (knownSize.x == 0) bitmap();
    return knownSize;
}

const Bitmap& Texture::bitmap() const {
    if (awaitsPainting()) picture = painter();
    knownSize = {picture.width, picture.height};
    return picture;
}

}  // namespace taltrove
