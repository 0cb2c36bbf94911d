#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/host/Files.h"

namespace taltrove {

/// While it lives, this thread reads files as an account without privileges: root, which may read anything, gives
/// up the capabilities to read past a file's permissions, and takes them back at the end.
class AsUnprivileged {
public:
    AsUnprivileged() {
        if (::syscall(SYS_capget, &header, held) != 0) return;
        __user_cap_data_struct lowered[2] = {held[0], held[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        isLowered = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~AsUnprivileged() {
        if (isLowered) ::syscall(SYS_capset, &header, held);
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

    /// Whether this thread can still read a file that no account may read: then a test of one proves nothing.
    static bool readsAnything(const Path& unreadable) {
        const int opened = ::open(unreadable.c_str(), O_RDONLY);
        if (opened >= 0) ::close(opened);
        return opened >= 0;
    }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held[2]{};
    bool isLowered = false;
};

/// Writes a file of that content which no account but root may read.
inline void writeUnreadable(const Path& file, std::string_view content) {
    if (Files::write(file, content)) ::chmod(file.c_str(), 0);
}

}  // namespace taltrove
