/*
 * Works out the arithmetic inside the braces of a text, with an element's attributes as variables.
 * substitute() gives whatever is not simply an attribute's name to a new Calculator. There each
 * method reads one level of precedence and calls the next tighter one, from comparison() down to
 * factor(), all reading from the front of the same rest_.
 */
#include "platform/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/log.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

/// Works one expression out by recursive descent.
class Calculator {
public:
    Calculator(std::string_view source, const Element& values)
        : source_(source), rest_(source), values_(values) {}

    double result() {
        const double value = comparison();
        // Only one comparison is read, so "1<2<3" leaves "<3" over, which is reported while the
        // value 1 still comes back.
        if (!trimmed(rest_).empty()) fail();
        return value;
    }

private:
    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        if (take('=')) return left == sum();
        return left;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                // Taken off as it is read, so 10-4-3 is 6, then 3.
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result has the sign of the left side: -7%3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return bracketed();
        // Names are tried before numbers, as from_chars would read "inf" or "nan" as a number.
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) return named();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double bracketed() {
        const double value = comparison();
        if (!take(')')) fail();
        return value;
    }

    double named() {
        // A minus ends a name, so an attribute with a hyphen can only be used alone in its braces.
        const std::string_view name = rest_.substr(0, rest_.find_first_of(" +-*/%<>=()"));
        rest_.remove_prefix(name.size());
        if (!take('(')) return values_.has(name) ? values_.number(name) : fail();
        const double argument = bracketed();
        if (name == "floor") return std::floor(argument);
        if (name == "sin") return std::sin(argument * std::numbers::pi / 180);
        if (name == "cos") return std::cos(argument * std::numbers::pi / 180);
        // Keeps only the fraction of a scaled-up sine, so the result stays below 1.
        if (name == "rand") return std::fmod(std::abs(std::sin(argument * 12.9898 + 1) * 43758.5453), 1);
        return fail();
    }

    bool take(char sign) {
        // Blanks go even when the sign does not match; factor() relies on this, as from_chars
        // skips none.
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double fail() {
        bug("cannot work out {" + std::string(source_) + "}");
        rest_ = {};
        return 0;
    }

    std::string_view source_;
    std::string_view rest_;
    const Element& values_;
};

}  // namespace

std::string substitute(const std::string& text, const Element& values) {
    if (text.find('{') == text.npos) return text;
    std::string filled;
    std::size_t done = 0;
    while (true) {
        const auto open = text.find('{', done);
        const auto close = text.find('}', open);
        // With no "{" left, open is npos and the search for "}" fails too, so this one test ends
        // the loop. It also leaves a brace that is never closed as it stands.
        if (close == text.npos) return filled + text.substr(done);
        const auto inside = std::string_view(text).substr(open + 1, close - open - 1);
        filled += text.substr(done, open - done);
        // Adding zero turns -0 into 0, which matters where the number becomes part of a name.
        filled += values.has(inside) ? values[inside] : decimal(Calculator(inside, values).result() + 0.0);
        done = close + 1;
    }
}

}  // namespace vorlane
