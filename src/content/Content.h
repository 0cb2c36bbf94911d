#pragma once

namespace taltrove::content {

/// Registers the recipes of every scene, template and asset. Nothing is built until it is first used.
void defineAll();

}  // namespace taltrove::content
