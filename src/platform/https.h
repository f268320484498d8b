#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace vorlane {

/// Form posts whose replies arrive later, as events of the one thread.
class Https {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// Gets the reply's text, or nothing when the request failed.
    using Done = std::function<void(const std::optional<std::string>& reply)>;

    virtual ~Https() = default;

    virtual void post(const std::string& url, const Form& form, Done done) = 0;
    /// Moves the requests on without waiting, and calls back those that are over.
    virtual void poll() = 0;
};

/// The real client. Only a whole 2xx response of at most 1 MB, not redirected, from a host whose certificate
/// is verified, within the time limit, is a reply.
class CurlHttps : public Https {
public:
    /// `alsoTrusted` names a file of certificates to trust besides the system's.
    explicit CurlHttps(std::string alsoTrusted = "", long timeoutMilliseconds = 15000);
    ~CurlHttps() override;

    void post(const std::string& url, const Form& form, Done done) override;
    void poll() override;

private:
    struct Request {
        void* handle;
        Done done;
        std::string body;
    };

    std::string alsoTrusted_;
    std::string trusted_;  ///< The system's certificates and `alsoTrusted_`'s, once a request needs them.
    long timeoutMilliseconds_;
    void* multi_ = nullptr;
    std::list<Request> requests_;
};

}  // namespace vorlane
