#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorlane {

/// A JSON value of a kind that no key holds, such as an object or a mixed list.
struct Foreign {
    bool operator==(const Foreign&) const = default;
};

/// What a key can hold. Null is the first alternative; an empty list reads as a list of texts.
using Value = std::variant<std::monostate, bool, double, std::string, std::vector<std::string>,
                           std::vector<double>, Foreign>;

/// A flat map from keys to values: the content of a store.
using Record = std::map<std::string, Value>;

std::string toJson(const Value& value);
std::string toJson(const Record& record);
std::optional<Value> valueFromJson(const std::string& json);
/// Nothing unless the text is one whole JSON object.
std::optional<Record> recordFromJson(const std::string& json);

}  // namespace vorlane
