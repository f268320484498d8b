/*
 * Runs every check without stopping at the first failure and joins the messages, each with its own
 * leading space. registrationFaults calls newPasswordFaults, so both forms share the same password
 * rules.
 */
#include "frontend/account_forms.h"

#include <algorithm>

#include "platform/strings.h"

namespace vorlane {
namespace {

constexpr std::size_t kShortestPassword = 8;

bool isBlank(char32_t point) {
    constexpr std::u32string_view kBlanks = U" \t\n\v\f\r\u00a0\u1680\u2028\u2029\u202f\u205f\u3000\ufeff";
    return kBlanks.find(point) != kBlanks.npos || (point >= U'\u2000' && point <= U'\u200a');
}

/// Something, one at sign, and something with a full stop inside it; no blanks.
bool looksLikeEmail(const std::string& email) {
    // The count of at signs also turns away an empty email, so size() - 1 below cannot wrap
    // around.
    if (std::ranges::any_of(decode(email), isBlank) || std::ranges::count(email, '@') != 1) return false;
    const std::size_t at = email.find('@');
    return at > 0 && email.find('.', at + 2) < email.size() - 1;
}

}  // namespace

std::string newPasswordFaults(const std::string& password, const std::string& repeated) {
    std::string faults;
    if (password.empty()) faults += " Preencha o campo de senha.";
    // Counts code points, not bytes. An empty password fails here as well as above, so both
    // messages appear.
    if (decode(password).size() < kShortestPassword) faults += " A senha deve ter no mínimo 8 caracteres.";
    if (password != repeated) faults += " As senhas devem ser iguais.";
    return faults;
}

std::string registrationFaults(const std::string& email, const std::string& password,
                               const std::string& repeated) {
    std::string faults;
    if (email.empty()) faults += " Preencha o campo de email.";
    if (!looksLikeEmail(email)) faults += " O campo de email deve ser válido";
    faults += newPasswordFaults(password, repeated);
    if (password == email) faults += " A senha não pode ser o seu email.";
    return faults;
}

}  // namespace vorlane
