/*
 * Puts both zoom factors into the scope's localized info text.
 */
#include "play/QdItemDevScope.h"

#include "core/QdLocale.h"

namespace taltrove {

std::string QdItemDevScope::GetUseInfo() const {
    return QdLocale::format(IDsInfo::INF_DEV_SCOPE, Zoom, UseZoom);
}

}  // namespace taltrove
