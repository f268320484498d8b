#pragma once

#include <functional>
#include <memory>

#include "platform/https.h"

namespace vorlane {

class Palco;

/// What came of a request.
struct AccountReply {
    /// True when the reply, read as a number, is this code.
    bool is(int code) const;

    std::optional<std::string> text;  ///< Nothing when the request failed.
};

/// The five requests of the account server. Each calls back once: at once when the game was built without a
/// server, and never after this object is gone.
class AccountServer {
public:
    using Done = std::function<void(const AccountReply&)>;

    explicit AccountServer(const Palco& palco) : palco_(palco) {}

    void fazercadastro(const std::string& email, const std::string& password, Done done);
    void fazerlogin(const std::string& email, const std::string& password, Done done);
    /// Uploads the profile as last saved.
    void salvarservidor(const std::string& email, Done done);
    void trocarsenha(const std::string& email, const std::string& password, Done done);
    void mandaremail(const std::string& email, Done done);

private:
    void post(const std::string& path, const Https::Form& form, Done done);
    std::string profile() const;

    const Palco& palco_;
    const std::shared_ptr<bool> lifetime_ = std::make_shared<bool>();
};

}  // namespace vorlane
