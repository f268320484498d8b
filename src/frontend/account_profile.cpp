#include "frontend/account_profile.h"

#include <algorithm>
#include <set>

#include "core/field_table.h"
#include "core/palco.h"
#include "platform/storage.h"

namespace vorlane {
namespace {

/// Keys of which the device keeps its own value.
const std::set<std::string> kKeptKeys = {"premioharmonia", "abril",        "abobrinha",
                                         "nabobrinha",     "bilhetefesta", "euseiaresposta"};
/// Keys that take the greater of the account's value and the device's. An older copy of the profile must not
/// lower the save version or the tutorial, or the next launch plays the opening, which erases the season.
const std::set<std::string> kMergedKeys = {"c29",      "c30",      "c31",         "engajamento",
                                           "temrubis", "tutorial", "versaodojogo"};

bool isCopied(const Field& field) {
    return !kKeptKeys.contains(field.key) && !kMergedKeys.contains(field.key);
}

/// A member of the account's profile; null when it has none.
Value memberOf(const Record& account, const Field& field) {
    const auto found = account.find(field.key);
    return found == account.end() ? Value{} : found->second;
}

bool isProfile(const Record& account, const FieldTable& fields) {
    const auto copied = [&](const Field& field) { return isCopied(field) && account.contains(field.key); };
    // A value that the game could not have written makes the reply as foreign as one of the wrong kind.
    const auto sound = [&](const Field& field) { return !field.replaces(memberOf(account, field)); };
    return std::ranges::any_of(fields, copied) && std::ranges::all_of(fields, sound);
}

void copyBack(const Record& account, const FieldTable& fields) {
    for (const Field& field : fields) {
        const Value value = memberOf(account, field);
        if (isCopied(field)) {
            field.load(value);
        } else if (kMergedKeys.contains(field.key) && value != Value{}) {
            field.assign(std::max(std::get<double>(value), std::get<double>(field.read())));
        }
    }
}

/// Saves the account's state and shows it on the main menu.
void setAccount(Palco& palco, const std::string& email, bool loggedIn) {
    palco.usuario = email;
    palco.logado = loggedIn ? 2 : 1;
    palco.salvar();
    if (Node* conexao = palco.screen().find("conexao"))
        conexao->setText(loggedIn ? "Conta Conectada" : "Não conectado");
}

}  // namespace

bool logInWithProfile(Palco& palco, const std::string& email, const std::string& reply) {
    if (reply.empty()) {
        setAccount(palco, email, true);
        return true;
    }
    const FieldTable fields = fieldTable(static_cast<ProfileFields&>(palco));
    std::optional<Record> account = recordFromJson(reply);
    if (!account || !isProfile(*account, fields)) return false;

    copyBack(*account, fields);
    setAccount(palco, email, true);
    palco.carregar();

    // What the account lacked stays out of the upload that follows; the next save stores its default.
    for (const Field& field : fields) {
        const bool ours = field.key == "usuario" || field.key == "logado";
        if (isCopied(field) && !ours && memberOf(*account, field) == Value{})
            palco.progresso->data.erase(field.key);
    }
    return true;
}

void logOut(Palco& palco) {
    setAccount(palco, "", false);
}

}  // namespace vorlane
