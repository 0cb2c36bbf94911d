#pragma once

namespace taltrove::content {

/// Registers the sprites under "QdEditor/": the pictures of all buttons that lie over a location.
void defineButtonImages();

}  // namespace taltrove::content
