#pragma once

#include <utility>

namespace taltrove {

/// State of a component that its copies don't inherit: a copy starts from `T{}`.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    Transient& operator=(T other) {
        value = std::move(other);
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

    T value{};
};

}  // namespace taltrove
