/*
 * Turns single values and flat records into JSON text and back, with the library's tree as the
 * step between. `encoded` and `decoded` hold the mapping for both, so a value reads the same alone
 * or under a key. Text that does not parse yields nothing instead of an exception.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vorlane {
namespace {

using Json = nlohmann::json;

/// Whole numbers are written without a fraction.
Json number(double value) {
    // The limit keeps the cast within 64 bits; 3.0 becomes 3 while 2.5 stays. Infinity and NaN
    // fail the test, and the library writes them as null.
    const bool whole = std::abs(value) < 1e15 && value == std::floor(value);
    return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

Json encoded(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* real = std::get_if<double>(&value)) return number(*real);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* list = std::get_if<std::vector<std::string>>(&value)) return *list;
    const auto* reals = std::get_if<std::vector<double>>(&value);
    // Only the null value and a `Foreign` get here, and both are written as null.
    if (!reals) return nullptr;
    Json list = Json::array();
    for (double real : *reals) list.push_back(number(real));
    return list;
}

Value decoded(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_array()) return Foreign{};
    // An empty array passes this test for want of a counterexample, which is why it reads as
    // texts. A list of a number and a text fails both tests.
    if (std::all_of(json.begin(), json.end(), [](const Json& each) { return each.is_string(); })) {
        return json.get<std::vector<std::string>>();
    }
    if (std::all_of(json.begin(), json.end(), [](const Json& each) { return each.is_number(); })) {
        return json.get<std::vector<double>>();
    }
    return Foreign{};
}

/// Broken UTF-8 is replaced rather than thrown at: a save must never fail for what a text holds.
std::string written(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string toJson(const Value& value) {
    return written(encoded(value));
}

std::string toJson(const Record& record) {
    Json object = Json::object();
    for (const auto& [key, value] : record) object[key] = encoded(value);
    return written(object);
}

std::optional<Value> valueFromJson(const std::string& json) {
    const Json parsed = Json::parse(json, nullptr, false);
    // The text `null` is a valid value, which differs from the nothing that broken text gives.
    return parsed.is_discarded() ? std::nullopt : std::optional(decoded(parsed));
}

std::optional<Record> recordFromJson(const std::string& json) {
    const Json parsed = Json::parse(json, nullptr, false);
    // A failed parse is no object either, so this covers both cases.
    if (!parsed.is_object()) return std::nullopt;
    Record record;
    for (const auto& [key, value] : parsed.items()) record[key] = decoded(value);
    return record;
}

}  // namespace vorlane
