#pragma once

#include <string>

#include "core/QdMsg.h"
#include "engine/host/Host.h"
#include "texts/Notices.h"

namespace taltrove {

/// Shows a web address or a document in the desktop's program for it, or else tells the player where it is.
inline void openAddress(const std::string& address) {
    const auto tell = [address] { QdMsg::notify(noticeAbout(Notice::NoViewer, address)); };
    if (!Host::open(address, tell)) tell();
}

}  // namespace taltrove
