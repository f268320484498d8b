#pragma once

#include <string>

#include "platform/assets.h"

namespace vorlane {

/// Fills each `{…}` of a layout's text. A lone name gives that attribute of `values` as it stands; anything
/// else is arithmetic on them: + - * / %, < > =, brackets, floor(), sin() and cos() of degrees, and rand(n),
/// a number from 0 to 1 that is always the same for the same n.
std::string substitute(const std::string& text, const Element& values);

}  // namespace vorlane
