#pragma once

#include "help/Booklet.h"
#include "texts/Tables.h"

namespace taltrove {

/// What the help says. `pictures` is the folder of its screenshots.
void writeManual(Booklet& booklet, texts::Language language, const Path& pictures);

}  // namespace taltrove
