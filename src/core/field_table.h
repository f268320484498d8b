#pragma once

#include <cstdint>

#include "core/family.h"
#include "core/names.h"
#include "platform/json.h"
#include "platform/storage.h"

namespace vorlane {

struct PresenterFields;
struct ProfileFields;
struct SeasonFields;
struct StoryFields;
struct WorkingFields;

/// Far above anything that play reaches, and far enough below an int's limit for sums to stay in range.
inline constexpr int kLargestNumber = 1'000'000'000;

/// The values that the game itself writes under a key. Anything else in a store or in an account's profile
/// was damaged or made by hand. The default range holds every value of the key's kind.
struct Range {
    /// A count from 0, up to `most` where the game has a bound.
    static Range count(int most = kLargestNumber);
    static Range between(int least, int most);
    static Range oneOf(std::vector<int> values);
    /// A two-valued flag or switch: 1 or 2.
    static Range flag();
    /// A member of the cast.
    static Range member();
    /// A member of the cast, or "Ninguém".
    static Range name();
    /// A text of at most this many code points.
    static Range text(std::size_t longest);
    /// A list of entries of the range given.
    static Range listOf(Range each, std::size_t entries = SIZE_MAX, bool once = false);

    bool holds(const Value& value) const;

    /// A number, or each number of a list: whole when `whole`, from `least` to `most`, and one of `only`
    /// unless it is empty.
    bool whole = false;
    int least = -kLargestNumber;
    int most = kLargestNumber;
    std::vector<int> only;
    /// A text, or each text of a list: one of `among` when it is given, else at most `longest` code points.
    const Names* among = nullptr;
    std::size_t longest = SIZE_MAX;
    /// A list: at most `entries` of them, and each at most once when `once`.
    std::size_t entries = SIZE_MAX;
    bool once = false;
};

/// The most code points of a line that the game writes into a log.
inline constexpr std::size_t kLongestLine = 200;

/// One key of a store: the field that it holds, what a load gives when the store has nothing for it, the
/// values that the game writes there, and whether it is of the store's frame.
struct Field {
    /// The field as a store holds it.
    Value read() const;
    /// True when a value is of the field's kind.
    bool accepts(const Value& value) const;
    /// True when a value is of the field's kind and within its range: one that the game could have written.
    bool fits(const Value& value) const;
    /// Sets the field to a value of its kind. A number is cut to a whole one that cannot overflow.
    void assign(const Value& value) const;
    /// The load rule: 0, the empty text, nothing, or a value of another kind or out of range gives the
    /// default.
    void load(const Value& stored) const;
    /// True when the load rule would put the default in place of a stored value of another kind or out of
    /// range.
    bool replaces(const Value& stored) const;

    std::string key;
    std::variant<int*, bool*, std::string*, Names*, std::vector<int>*> field;
    Value fallback = {};
    Range range = {};
    /// A key whose default would silently end or corrupt what the store holds, so that a value there that
    /// the load rule must replace makes the whole store unreadable and an earlier copy serves.
    bool frame = false;
};

/// Marks a key of a store's frame in its table.
inline constexpr bool kFrame = true;

using FieldTable = std::vector<Field>;

/// The default of a key that has none: the field keeps what it holds in memory.
inline const Value kKeep;

FieldTable fieldTable(SeasonFields& f);
FieldTable fieldTable(ProfileFields& f);
FieldTable fieldTable(PresenterFields& f);
FieldTable fieldTable(StoryFields& f);
FieldTable fieldTable(WorkingFields& f);

template <class T, int N>
void addFamily(FieldTable& table, const std::string& stem, Family<T, N>& family, const Value& fallback,
               const Range& range, bool frame = false) {
    for (int k = 1; k <= N; ++k)
        table.push_back({stem + std::to_string(k), &family[k], fallback, range, frame});
}

void load(const FieldTable& table, const Record& stored);
Record recordOf(const FieldTable& table);
/// Whether a load of a store's content by this table would take it whole, replace some of its values, or
/// must pass it over, as a value of its frame would have to be replaced.
Reading judge(const FieldTable& table, const Record& stored);
/// The same for the season store, which is also unreadable once a member sits in two seats.
Reading judgeSeason(const Record& stored);

}  // namespace vorlane
