/*
 * Moves values between typed fields and a `Record` of keyed values, under limits set for each
 * field. On the way in, a stored value must have the field's type and lie within its `Range`, or
 * the field takes its fallback; on the way out, each field is read into the record under its key.
 * `judge` applies the same tests without writing, to tell how much a load would replace. Fields
 * hold pointers, so a table is usable only while the object it was built from lives.
 */
#include "core/field_table.h"

#include <algorithm>
#include <cmath>

#include "core/cast.h"
#include "core/working_fields.h"

namespace vorlane {
namespace {

// Clamps before the cast, because converting a double outside the range of int is undefined. The
// cast drops any fraction: 2.9 becomes 2.
int whole(double number) {
    return static_cast<int>(std::clamp<double>(number, -kLargestNumber, kLargestNumber));
}

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so an accented letter counts
// once: "Otávio" is 7 bytes but 6 code points.
std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// An empty `only` sets no limit, while a filled one still applies together with `least` and
// `most`. NaN fails the comparisons, so it is never held.
bool holdsNumber(const Range& range, double number) {
    if (range.whole && number != std::floor(number)) return false;
    return number >= range.least && number <= range.most &&
           (range.only.empty() || std::ranges::count(range.only, number) > 0);
}

// A list of names in `among` replaces the length limit rather than adding to it.
bool holdsText(const Range& range, const std::string& text) {
    return range.among ? contains(*range.among, text) : codePoints(text) <= range.longest;
}

template <class T, class HoldsEntry>
bool holdsList(const Range& range, const std::vector<T>& list, HoldsEntry holdsEntry) {
    if (list.size() > range.entries) return false;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (!holdsEntry(range, *entry)) return false;
        // Searches only the entries before this one: in {A, B, A} the third finds the first and
        // the list fails.
        if (range.once && std::find(list.begin(), entry, *entry) != entry) return false;
    }
    return true;
}

// Zero and empty text count as nothing stored. A stored false does not, so it can override a
// fallback of true.
bool isFalsy(const Value& stored) {
    return stored == Value(0.0) || stored == Value(std::string());
}

Value storedUnder(const Record& stored, const std::string& key) {
    const auto found = stored.find(key);
    return found == stored.end() ? Value{} : found->second;
}

}  // namespace

// Judges by the kind of value alone and leaves the match with the field's type to
// `Field::accepts`. A kind without limits, such as a bool, passes.
bool Range::holds(const Value& value) const {
    if (const auto* number = std::get_if<double>(&value)) return holdsNumber(*this, *number);
    if (const auto* text = std::get_if<std::string>(&value)) return holdsText(*this, *text);
    if (const auto* texts = std::get_if<Names>(&value)) return holdsList(*this, *texts, holdsText);
    if (const auto* numbers = std::get_if<std::vector<double>>(&value)) {
        return holdsList(*this, *numbers, holdsNumber);
    }
    return true;
}

Range Range::count(int most) {
    return between(0, most);
}

Range Range::between(int least, int most) {
    return {.whole = true, .least = least, .most = most};
}

Range Range::oneOf(std::vector<int> values) {
    return {.whole = true, .only = std::move(values)};
}

Range Range::flag() {
    return between(1, 2);
}

Range Range::member() {
    return {.among = &allCharacters()};
}

// The list is static because `among` keeps only its address, which must outlive the returned
// range.
Range Range::name() {
    static const Names names = [] {
        Names all = allCharacters();
        all.push_back(kNinguem);
        return all;
    }();
    return {.among = &names};
}

Range Range::text(std::size_t longest) {
    return {.longest = longest};
}

// One `Range` carries both levels: the limits on an entry stay as given, and those on the list
// join them. `listOf(member(), 3, true)` holds up to three different characters, or none.
Range Range::listOf(Range each, std::size_t entries, bool once) {
    each.entries = entries;
    each.once = once;
    return each;
}

Value Field::read() const {
    if (const auto* number = std::get_if<int*>(&field)) return static_cast<double>(**number);
    if (const auto* flag = std::get_if<bool*>(&field)) return **flag;
    if (const auto* names = std::get_if<Names*>(&field)) return **names;
    if (const auto* numbers = std::get_if<std::vector<int>*>(&field)) {
        return std::vector<double>((*numbers)->begin(), (*numbers)->end());
    }
    // An empty seat is stored as its default, which is a number.
    const std::string& text = *std::get<std::string*>(field);
    return text.empty() && std::holds_alternative<double>(fallback) ? fallback : Value(text);
}

// Checks the type only. A text field also takes a number equal to its fallback, the form in which
// `read` gives an empty seat, and a number list also takes an empty list of names, which has no
// entries to convert.
bool Field::accepts(const Value& value) const {
    if (std::holds_alternative<int*>(field)) return std::holds_alternative<double>(value);
    if (std::holds_alternative<bool*>(field)) return std::holds_alternative<bool>(value);
    if (std::holds_alternative<Names*>(field)) return std::holds_alternative<Names>(value);
    if (std::holds_alternative<std::string*>(field)) {
        return std::holds_alternative<std::string>(value) ||
               (std::holds_alternative<double>(value) && value == fallback);
    }
    return std::holds_alternative<std::vector<double>>(value) || value == Value(Names{});
}

// A value of the wrong type leaves the field as it was. Limits are not checked here, so callers
// test `fits` first where they matter.
void Field::assign(const Value& value) const {
    if (!accepts(value)) return;
    if (auto* number = std::get_if<int*>(&field)) {
        **number = whole(std::get<double>(value));
    } else if (auto* flag = std::get_if<bool*>(&field)) {
        **flag = std::get<bool>(value);
    } else if (auto* names = std::get_if<Names*>(&field)) {
        **names = std::get<Names>(value);
    } else if (auto* text = std::get_if<std::string*>(&field)) {
        **text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
    } else {
        std::vector<int>& numbers = *std::get<std::vector<int>*>(field);
        numbers.clear();
        if (const auto* reals = std::get_if<std::vector<double>>(&value)) {
            for (double real : *reals) numbers.push_back(whole(real));
        }
    }
}

bool Field::fits(const Value& value) const {
    return accepts(value) && range.holds(value);
}

// The fallback goes in without a range check. With a range of 1 to 2, a stored 2 is kept, while 3,
// 0 and text all give the fallback.
void Field::load(const Value& stored) const {
    assign(fits(stored) && !isFalsy(stored) ? stored : fallback);
}

// True when a load would discard something that was really stored. Absent, zero and empty values
// also give way to the fallback, but nothing is lost by it.
bool Field::replaces(const Value& stored) const {
    return stored != Value{} && !isFalsy(stored) && !fits(stored);
}

// Goes by the table, not the record: a key that is missing resets its field, and a key unknown to
// the table is ignored.
void load(const FieldTable& table, const Record& stored) {
    for (const Field& field : table) field.load(storedUnder(stored, field.key));
}

Reading judge(const FieldTable& table, const Record& stored) {
    Reading reading = Reading::whole;
    for (const Field& field : table) {
        if (!field.replaces(storedUnder(stored, field.key))) continue;
        // One bad `frame` field settles the result, whatever was found before it; bad values
        // elsewhere only make the record mended.
        if (field.frame) return Reading::unreadable;
        reading = Reading::mended;
    }
    return reading;
}

Record recordOf(const FieldTable& table) {
    Record record;
    for (const Field& field : table) record[field.key] = field.read();
    return record;
}

// The pointer's type decides how each entry is read, checked and written. The key is what records
// are searched by, so after a change of key an older record's value is no longer found and the
// field loads its fallback.
FieldTable fieldTable(WorkingFields& f) {
    return {
        {"participantes", &f.participantes},
        {"maximo", &f.maximo},
        {"harmonia", &f.harmonia},
        {"derroto", &f.derroto},
        {"varmissao", &f.varmissao},
        {"diaevento", &f.diaevento},
        {"mes", &f.mes},
        {"diaatual", &f.diaatual},
        {"diadofa", &f.diadofa},
        {"nseguidores", &f.nseguidores},
        {"ntelinha", &f.ntelinha},
        {"javiu", &f.javiu},
        {"musicaligada", &f.musicaligada},
        {"conquista", &f.conquista},
        {"abrirmensagem", &f.abrirmensagem},
        {"personali", &f.personali},
        {"carisma", &f.carisma},
        {"temcorneta", &f.temcorneta},
        {"teste", &f.teste},
        {"possivel", &f.possivel},
        {"usoucarta", &f.usoucarta},
        {"mutirao", &f.mutirao},
        {"escolhamutirao", &f.escolhamutirao},
        {"contexto", &f.contexto},
        {"choices", &f.choices},
        {"choice", &f.choice},
        {"contextotela", &f.contextotela},
        {"textochoices", &f.textochoices},
        {"pontos", &f.pontos},
        {"limitepontos", &f.limitepontos},
        {"tempo", &f.tempo},
        {"pausa", &f.pausa},
        {"provadorei", &f.provadorei},
        {"treinar", &f.treinar},
        {"poderativado", &f.poderativado},
        {"c_tipo", &f.c_tipo},
        {"votojogador", &f.votojogador},
        {"votodorei", &f.votodorei},
        {"ganhou", &f.ganhou},
        {"ganhou2", &f.ganhou2},
        {"perdeu", &f.perdeu},
        {"opublico", &f.opublico},
        {"ironde", &f.ironde},
        {"a_desistir", &f.a_desistir},
    };
}

}  // namespace vorlane
