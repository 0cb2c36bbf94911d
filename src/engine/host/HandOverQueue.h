#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Files.h"

namespace taltrove {

/// The files that wait to be offered to the player, in the order they came: named on the command line, dropped on the
/// window, or handed over by later starts. Once the copy keeps it in its data folder, the queue is written there whole
/// with every change, before a start is told that its file was taken. So a copy that ends, however it ends, leaves
/// its waiting files to the next copy on the folder, which offers each once, in the same order.
class HandOverQueue {
public:
    /// At most this many wait at once.
    static constexpr std::size_t mostWaiting = 64;
    /// The longest address that a file may have in the queue.
    static constexpr std::size_t longestAddress = 8192;
    /// The file in the data folder that keeps the queue.
    static constexpr std::string_view fileName = ".waiting-files";

    /// What was found of the files that an earlier copy left waiting.
    struct Kept {
        std::size_t taken = 0;
        /// Why some or all of it could not be used; empty when it all was, or there was nothing.
        std::string damage;
    };
    /// Keeps the queue in `file` from now on. What an earlier copy left there comes first, in its order, ahead of the
    /// files that wait already; a damaged or foreign file is read only as far as it holds sound addresses.
    Kept keepIn(const Path& file);

    /// The oldest waiting file. It waits until it is taken.
    std::optional<std::string> first() const;
    void takeFirst();
    std::size_t size() const { return files.size(); }
    const std::deque<std::string>& waiting() const { return files; }

    /// Puts a file at the end of the queue; false, and the file left out, when the queue is full.
    bool add(std::string address);

    /// Keeps a place for a file that is promised but not yet there, so that its sender can be told for sure that it
    /// will be taken. False when there is no room: the file is then left out.
    bool reserve();
    void release();
    /// Fills a place kept by `reserve`. Only once the queue is kept with it may its sender be told yes; when it
    /// cannot be kept, the file is not queued and the reason is returned.
    FileStatus fill(std::string address);

    /// A file that had no room in the queue, for the player to be told.
    void leaveOut(std::string address);
    struct LeftOut {
        std::string first;
        std::size_t count = 0;
    };
    /// The first of the files left out since the last call, and how many there were.
    LeftOut takeLeftOut() { return std::exchange(leftOut, {}); }
    bool hasLeftOut() const { return leftOut.count > 0; }

private:
    FileStatus keep() const;

    std::deque<std::string> files;
    std::size_t reserved = 0;
    LeftOut leftOut;
    Path keptIn;
};

}  // namespace taltrove
