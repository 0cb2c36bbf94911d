/*
 * Owns one descriptor number, negative for none; moving from it on construction leaves -1 behind,
 * so that only the new owner closes it.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace taltrove {

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : number(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // The descriptor held so far passes to `other`, whose destructor closes it.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int get() const { return number; }

private:
    int number;
};

}  // namespace taltrove
