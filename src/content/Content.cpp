#include "content/Content.h"

namespace taltrove::content {

void defineAll() {}

}  // namespace taltrove::content
