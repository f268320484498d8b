#pragma once

#include "core/family.h"
#include "core/names.h"
#include "platform/json.h"

namespace vorlane {

struct PresenterFields;
struct ProfileFields;
struct SeasonFields;
struct StoryFields;
struct WorkingFields;

/// One key of a store: the field that it holds, and what a load gives when the store has nothing for it.
struct Field {
    /// The field as a store holds it.
    Value read() const;
    /// True when a value is of the field's kind.
    bool accepts(const Value& value) const;
    /// Sets the field to a value of its kind. A number is cut to a whole one that cannot overflow.
    void assign(const Value& value) const;
    /// The load rule: 0, the empty text, nothing, or a value of another kind gives the default.
    void load(const Value& stored) const;

    std::string key;
    std::variant<int*, bool*, std::string*, Names*, std::vector<int>*> field;
    Value fallback = {};
};

using FieldTable = std::vector<Field>;

/// The default of a key that has none: the field keeps what it holds in memory.
inline const Value kKeep;

FieldTable fieldTable(SeasonFields& f);
FieldTable fieldTable(ProfileFields& f);
FieldTable fieldTable(PresenterFields& f);
FieldTable fieldTable(StoryFields& f);
FieldTable fieldTable(WorkingFields& f);

template <class T, int N>
void addFamily(FieldTable& table, const std::string& stem, Family<T, N>& family, const Value& fallback) {
    for (int k = 1; k <= N; ++k) table.push_back({stem + std::to_string(k), &family[k], fallback});
}

void load(const FieldTable& table, const Record& stored);
Record recordOf(const FieldTable& table);

}  // namespace vorlane
