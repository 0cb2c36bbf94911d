#pragma once

namespace taltrove::content {

/// Adds the building elements, plants, lamps, props and plain targets to the catalogue.
void defineObjects();

}  // namespace taltrove::content
