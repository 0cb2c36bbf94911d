/*
 * Defines the C library's file-changing functions anew, so that calls to them pass through here
 * before they reach the originals. A call that creates, renames or removes is first checked
 * against the fence, and one that needs room is charged in steps and refused once they are used
 * up. The fence and the count belong to the thread that set them, so other threads go unfenced and
 * unlimited, whereas skipped flushes hold for the whole program.
 */
#include "stress/Disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "stress/Watch.h"

namespace taltrove::stress {
namespace {

// Libraries call in before anything is constructed and after it is destroyed, so all of this is plain data.
thread_local const Path* allowedFolder = nullptr;
thread_local void (*onFull)() = nullptr;
// The largest number stands for no limit.
thread_local std::size_t stepsTaken = 0, lastStep = std::numeric_limits<std::size_t>::max();
bool isFlushing = true;

// Compares the text of the paths and follows no links. With the folder /tmp/d, the path
// /tmp/d/../x becomes "../x" and is a finding, while the folder itself becomes "." and passes. The
// folder must be absolute and normal for this to work.
void checkPlace(const char* path) {
    if (!allowedFolder) return;
    const Path way = std::filesystem::absolute(path).lexically_normal().lexically_relative(*allowedFolder);
    if (way.empty() || *way.begin() == "..") fail(fmt::format("\"{}\" lies outside the data folder", path));
}

/// How many of the steps there is room for.
std::size_t take(std::size_t steps) {
    // `stepsTaken` stops at `lastStep` and never passes it, so the subtraction can't wrap.
    const std::size_t granted = std::min(steps, lastStep - stepsTaken);
    stepsTaken += granted;
    return granted;
}

// The callback comes before `errno` is set, so it can't overwrite the error. It may also end the
// process and not return.
int refuse() {
    if (onFull) onFull();
    errno = ENOSPC;
    return -1;
}

// A call that does not fit still uses up what was left. With 300 steps to go, it takes those 300
// and is refused, and so is everything after it that needs room.
bool hasRoomForCall() {
    return take(Disk::stepsPerCall) == Disk::stepsPerCall;
}

template <class Function>
Function* original(Function&, const char* name) {
    // Looks past this program's own definition, which would otherwise call itself. The unnamed
    // parameter serves only to deduce the type.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

Disk::Fence::Fence(Path given) : folder(std::move(given)) {
    allowedFolder = &folder;
}

Disk::Fence::~Fence() {
    allowedFolder = nullptr;
}

void Disk::skipFlushes() {
    isFlushing = false;
}

std::size_t Disk::steps() {
    return stepsTaken;
}

void Disk::fillAfter(std::size_t steps, void (*whenFull)()) {
    lastStep = stepsTaken + steps;
    onFull = whenFull;
}

// These take the place of the C library's functions, for the whole program.
extern "C" {

int open(const char* path, int flags, ...) {
    static const auto next = original(::open, "open");
    // Without O_CREAT the caller passes no mode, so none may be read. Such a call creates nothing,
    // and is neither checked nor charged.
    if (!(flags & O_CREAT)) return next(path, flags);
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = va_arg(rest, mode_t);
    va_end(rest);
    checkPlace(path);
    return hasRoomForCall() ? next(path, flags, mode) : refuse();
}

ssize_t write(int file, const void* bytes, std::size_t count) {
    static const auto next = original(::write, "write");
    // Runs short as a real disk may: with 100 steps left, a write of 300 bytes stores 100 and
    // reports that, and the next one is refused.
    const std::size_t granted = take(count);
    return granted > 0 || count == 0 ? next(file, bytes, granted) : refuse();
}

int fsync(int file) {
    static const auto next = original(::fsync, "fsync");
    // Charged even when flushes are skipped, so that the count of steps is the same either way.
    if (!hasRoomForCall()) return refuse();
    return isFlushing ? next(file) : 0;
}

int mkdir(const char* path, mode_t mode) noexcept {
    static const auto next = original(::mkdir, "mkdir");
    checkPlace(path);
    return hasRoomForCall() ? next(path, mode) : refuse();
}

int rename(const char* from, const char* to) noexcept {
    static const auto next = original(::rename, "rename");
    checkPlace(from);
    checkPlace(to);
    return hasRoomForCall() ? next(from, to) : refuse();
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    static const auto next = original(::renameat2, "renameat2");
    checkPlace(from);
    checkPlace(to);
    return hasRoomForCall() ? next(fromFolder, from, toFolder, to, flags) : refuse();
}

int link(const char* from, const char* to) noexcept {
    static const auto next = original(::link, "link");
    checkPlace(from);
    checkPlace(to);
    return hasRoomForCall() ? next(from, to) : refuse();
}

// Removing needs no room, so here and in the two functions below nothing is charged, and they
// still work on a full disk.
int rmdir(const char* path) noexcept {
    static const auto next = original(::rmdir, "rmdir");
    checkPlace(path);
    return next(path);
}

int unlink(const char* path) noexcept {
    static const auto next = original(::unlink, "unlink");
    checkPlace(path);
    return next(path);
}

int remove(const char* path) noexcept {
    static const auto next = original(::remove, "remove");
    checkPlace(path);
    return next(path);
}
}

}  // namespace taltrove::stress
