/*
 * Turns each account action into one form post and hands the reply's text, or nothing on failure,
 * to the caller's callback. The public requests differ only in path and fields; all go through
 * post, which handles an empty server address and replies that come after the object is gone.
 */
#include "frontend/account_server.h"

#include <charconv>

#include "core/palco.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "platform/strings.h"

namespace vorlane {

// The whole trimmed text must be a number, so "1.0" is code 1 but "1x" is not. An empty text
// leaves number at 0 and matches only code 0.
bool AccountReply::is(int code) const {
    if (!text) return false;
    const std::string_view digits = trimmed(*text);
    const char* const end = digits.data() + digits.size();
    double number = 0;
    return std::from_chars(digits.data(), end, number).ptr == end && number == code;
}

void AccountServer::fazercadastro(const std::string& email, const std::string& password, Done done) {
    post("/tolvek/bancodedados.php", {{"login", email}, {"senha", password}, {"vorlane", profile()}},
         std::move(done));
}

void AccountServer::fazerlogin(const std::string& email, const std::string& password, Done done) {
    post("/tolvek/logintolvek.php", {{"login", email}, {"senha", password}, {"app", "vorlane"}},
         std::move(done));
}

void AccountServer::salvarservidor(const std::string& email, Done done) {
    post("/tolvek/salvarvorlane.php", {{"login", email}, {"vorlane", profile()}}, std::move(done));
}

void AccountServer::trocarsenha(const std::string& email, const std::string& password, Done done) {
    post("/tolvek/trocarsenha.php", {{"login", email}, {"senha", password}}, std::move(done));
}

void AccountServer::mandaremail(const std::string& email, Done done) {
    post("/tolvek/recuperarsenha.php", {{"login", email}}, std::move(done));
}

void AccountServer::post(const std::string& path, const Https::Form& form, Done done) {
    const std::string& server = palco_.platform.settings.accountServer;
    // Here done runs before post returns, so a caller must show its waiting page before the
    // request, or that page would replace the answer.
    if (server.empty()) return done({});
    // The weak pointer expires with this object, and a late reply is then dropped without calling
    // done, whose captures may be gone too.
    palco_.platform.https.post(
        server + path, form, [lifetime = std::weak_ptr(lifetime_), done = std::move(done)](const auto& text) {
            if (!lifetime.expired()) done({text});
        });
}

// Reads the stored record, not the live fields, so keys that logInWithProfile erased from it stay
// out of the upload.
std::string AccountServer::profile() const {
    return toJson(palco_.progresso->data);
}

}  // namespace vorlane
