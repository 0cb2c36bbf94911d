#pragma once

namespace taltrove::content {

/// The scenes in which locations are built and played: one for each terrain, and the one for templates.
void defineLocationScenes();

}  // namespace taltrove::content
