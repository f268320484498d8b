/*
 * Looks up, filters and sorts lists of names by plain linear passes, and groups the digits of a
 * number. Both the empty text and "Ninguém" count as nobody.
 */
#include "core/names.h"

#include <algorithm>

#include "platform/strings.h"

namespace vorlane {

bool isSomeone(const std::string& name) {
    return !name.empty() && name != kNinguem;
}

bool contains(const Names& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

std::string nameAt(const Names& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : kNinguem;
}

// The name is a copy, since callers often pass an element of the list itself.
void removeName(Names& list, std::string name) {
    std::erase(list, name);
}

Names without(Names list, const Names& leftOut) {
    std::erase_if(list, [&leftOut](const std::string& name) { return contains(leftOut, name); });
    return list;
}

bool addMember(Names& list, const std::string& name) {
    if (!isSomeone(name) || contains(list, name)) return false;
    list.push_back(name);
    return true;
}

void sortNames(Names& list) {
    // Names that differ only in case may end up in either order, as this sort is not stable.
    std::ranges::sort(list, {}, [](const std::string& name) { return lower(name); });
}

std::string centenar(long long number) {
    std::string text = std::to_string(number);
    const int sign = number < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come: -1234567
    // becomes -1234,567, then -1,234,567. Stopping at the sign keeps -123 from becoming -,123.
    for (auto at = std::ssize(text) - 3; at > sign; at -= 3) text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

}  // namespace vorlane
