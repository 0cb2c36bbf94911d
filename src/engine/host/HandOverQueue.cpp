/*
 * Holds a bounded queue of file addresses and, once `keepIn` has named a file, rewrites that file
 * whole after each change. A place is either taken at once by `add`, or promised by `reserve` and
 * later used by `fill` or given up by `release`. Waiting files and promised places share one
 * limit, so a promise cannot be overtaken by later arrivals.
 */
#include "engine/host/HandOverQueue.h"

#include <fmt/format.h>

#include <utility>

#include "engine/host/Log.h"

namespace taltrove {
namespace {

/// The first line of the file, so that no other file is ever taken for one: the addresses follow, each ended by a
/// zero byte, which no path or address contains.
constexpr std::string_view heading = "Taltrove: files waiting to be offered, 1\n";
// The size of a full queue of longest addresses, each with its zero byte: 64 * 8193 = 524352 bytes
// after the heading.
constexpr std::size_t largestFile = heading.size() + HandOverQueue::mostWaiting * (HandOverQueue::longestAddress + 1);

bool isSound(std::string_view address) {
    return !address.empty() && address.size() <= HandOverQueue::longestAddress &&
           (address.starts_with('/') || address.starts_with("file:"));
}

std::string describe(FileFailure failure) {
    switch (failure) {
        case FileFailure::notAFile:
        case FileFailure::isFolder: return "it is not a plain file";
        case FileFailure::notReadable: return "it may not be read";
        case FileFailure::tooLarge: return "it is larger than such a list can be";
        case FileFailure::changing: return "it changed while it was read";
        default: return "it cannot be read";
    }
}

}  // namespace

HandOverQueue::Kept HandOverQueue::keepIn(const Path& file) {
    keptIn = file;
    Kept kept;
    const FileContent content = Files::readWhole(file, largestFile);
    std::deque<std::string> earlier;
    if (!content) {
        if (content.failure != FileFailure::missing) kept.damage = describe(content.failure);
    } else if (!std::string_view{content.bytes}.starts_with(heading)) {
        kept.damage = "it is not such a list";
    } else {
        std::string_view rest = std::string_view{content.bytes}.substr(heading.size());
        std::size_t unsound = 0;
        // An entry without its closing zero byte was cut short and is not used, even if it looks
        // sound. After the heading, "/a", zero, "b", zero, "/c" yields "/a" and counts two unsound
        // entries.
        while (!rest.empty()) {
            const std::size_t end = rest.find('\0');
            const std::string_view address = rest.substr(0, end);
            if (end == rest.npos || !isSound(address))
                ++unsound;
            else
                earlier.emplace_back(address);
            rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
        }
        if (unsound > 0) kept.damage = fmt::format("{} of its entries are not addresses of files", unsound);
    }
    // Counted before the queue is refilled, so it includes addresses that then find no room.
    kept.taken = earlier.size();
    // They were promised first, and so come first; what finds no room is named to the player.
    for (std::string& address : files) earlier.push_back(std::move(address));
    files.clear();
    for (std::string& address : earlier) add(std::move(address));
    if (!kept.damage.empty())
        Log::error(
            "The list of files that were waiting to be opened, {}, is damaged: {}. What could be read of it is "
            "offered",
            file.native(), kept.damage);
    // Needed even when nothing was added above: a missing or damaged list is then replaced by one
    // with only the heading.
    if (const FileStatus saved = keep(); !saved && kept.taken > 0)
        Log::error("The files waiting to be opened could not be kept in {}", file.native());
    return kept;
}

std::optional<std::string> HandOverQueue::first() const {
    if (files.empty()) return std::nullopt;
    return files.front();
}

void HandOverQueue::takeFirst() {
    if (files.empty()) return;
    files.pop_front();
    if (!keep()) Log::warning("The files waiting to be opened could not be kept in {}", keptIn.native());
}

// Unlike `fill`, this keeps the address queued in memory and returns true even when the list
// cannot be written.
bool HandOverQueue::add(std::string address) {
    if (!reserve()) {
        leaveOut(std::move(address));
        return false;
    }
    --reserved;
    files.push_back(std::move(address));
    if (!keep()) Log::warning("The files waiting to be opened could not be kept in {}", keptIn.native());
    return true;
}

bool HandOverQueue::reserve() {
    // With 60 files waiting and 4 places promised, 60 + 4 reaches 64 and the next is refused.
    if (files.size() + reserved >= mostWaiting) return false;
    ++reserved;
    return true;
}

void HandOverQueue::release() {
    // The count is unsigned, so going below zero would wrap to a huge number and make the queue
    // look full.
    if (reserved > 0) --reserved;
}

FileStatus HandOverQueue::fill(std::string address) {
    // The promised place becomes the file's own, so the total stays the same. If keeping fails,
    // the place is given up as well, and another try needs a new `reserve`.
    release();
    files.push_back(std::move(address));
    const FileStatus kept = keep();
    if (!kept) files.pop_back();  // a yes that could be lost with this copy is no yes
    return kept;
}

void HandOverQueue::leaveOut(std::string address) {
    Log::warning("Too many files are waiting to be received; {} is left out", address);
    // Only the first address since the last report is stored; later ones just raise the count.
    if (leftOut.count++ == 0) leftOut.first = std::move(address);
}

FileStatus HandOverQueue::keep() const {
    // Until `keepIn` is called the queue lives in memory alone, and this counts as success, so
    // `fill` works then too.
    if (keptIn.empty()) return {};
    std::string content{heading};
    for (const std::string& address : files) {
        content += address;
        content += '\0';
    }
    return Files::write(keptIn, content);
}

}  // namespace taltrove
