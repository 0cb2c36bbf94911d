#pragma once

#include <vector>

namespace taltrove {

/// Objects of one class in the order in which they were added, such as its enabled components.
template <class T>
class Roster {
public:
    static void add(T* member) { members().push_back(member); }
    static void remove(T* member) { std::erase(members(), member); }
    static const std::vector<T*>& all() { return members(); }
    static T* last() { return all().empty() ? nullptr : all().back(); }

private:
    static std::vector<T*>& members() {
        static auto& list = *new std::vector<T*>;  // outlives every scene
        return list;
    }
};

}  // namespace taltrove
