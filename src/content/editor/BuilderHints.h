#pragma once

namespace taltrove {
class Canvas;
}

namespace taltrove::content {

/// Tells the builder which keys apply at the moment, what a click does in take mode, and how far a maze has grown.
void addBuilderHints(Canvas& canvas);

}  // namespace taltrove::content
