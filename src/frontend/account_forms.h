#pragma once

#include <string>

namespace vorlane {

// The checks of the account's forms. Each gives the texts of all that fail, or nothing when the form is good.

std::string newPasswordFaults(const std::string& password, const std::string& repeated);
std::string registrationFaults(const std::string& email, const std::string& password,
                               const std::string& repeated);

}  // namespace vorlane
