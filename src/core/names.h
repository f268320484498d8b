#pragma once

#include <string>
#include <vector>

namespace vorlane {

/// An ordered list of cast names, or of other short texts.
using Names = std::vector<std::string>;

/// The empty value of every name field.
inline constexpr const char* kNinguem = "Ninguém";
inline constexpr int kSeats = 21;

/// False for an empty role, slot or seat.
bool isSomeone(const std::string& name);
bool contains(const Names& list, const std::string& name);
/// The name at an index from 0, or "Ninguém" past either end.
std::string nameAt(const Names& list, int index);
/// Takes every occurrence of a name out of a list.
void removeName(Names& list, std::string name);
Names without(Names list, const Names& leftOut);
/// Appends a member unless the name is empty or already there. Returns whether it did.
bool addMember(Names& list, const std::string& name);
/// Sorts by character code, ignoring case.
void sortNames(Names& list);

/// A count with "," between thousands.
std::string centenar(long long number);

}  // namespace vorlane
