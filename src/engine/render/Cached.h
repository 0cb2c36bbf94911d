#pragma once

#include <memory>

namespace taltrove {

/// Something that the renderer derives from its owner on first use. A copy of the owner starts without it, and the
/// owner's header need not know the type.
template <class T>
class Cached {
public:
    Cached() = default;
    Cached(const Cached&) {}
    Cached& operator=(const Cached&) {
        reset();
        return *this;
    }

    template <class... Arguments>
    T& obtain(Arguments&&... arguments) const {
        if (!value) value = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        return *value;
    }
    T* peek() const { return value.get(); }
    void reset() const { value.reset(); }

private:
    mutable std::shared_ptr<T> value;
};

}  // namespace taltrove
