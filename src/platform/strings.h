#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

/// The code points of UTF-8 text. A broken sequence becomes U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view points);

/// Case changes that know the accented letters of Portuguese.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
/// The text with its first letter in capitals, as a title on a card starts.
std::string capitalised(std::string_view text);

std::string_view trimmed(std::string_view text);
/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// The shortest decimal text that reads back as the same number: "12", "12.333333333333334".
std::string decimal(double number);

}  // namespace vorlane
