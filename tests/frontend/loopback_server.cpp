/*
 * Runs an HTTPS server inside the test process, under a key and certificate made on the spot. The
 * constructor writes the certificate to a temporary file for clients, binds a port and returns
 * once the listening thread is running. The destructor stops the server, joins the thread and
 * removes the file.
 */
#include "frontend/loopback_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>

namespace vorlane {
namespace {

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate selfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("castle"), -1,
                               -1, 0);
    X509_set_issuer_name(x509, name);
    // Clients match the host against this entry, so the same server reached as `localhost` is
    // refused.
    X509_EXTENSION* host = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, host, -1);
    // `X509_add_ext` stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(host);
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

}  // namespace

LoopbackServer::LoopbackServer(httplib::Server::Handler handler)
    : certificateFile_(std::filesystem::temp_directory_path() / "vorlane-certificate-XXXXXX") {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate = selfSigned(key.get());
    // `mkstemp` replaces the X's in place, which turns `certificateFile_` into the real path.
    FILE* file = fdopen(mkstemp(certificateFile_.data()), "w");
    if (!file) throw std::runtime_error("cannot write " + certificateFile_);
    PEM_write_X509(file, certificate.get());
    std::fclose(file);

    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    server_->Post(".*", std::move(handler));
    // The system picks a free port, known before the thread starts.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("cannot listen on the loopback address");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    thread_.join();
    std::filesystem::remove(certificateFile_);
}

std::string LoopbackServer::address(const std::string& host) const {
    return "https://" + host + ":" + std::to_string(port_);
}

}  // namespace vorlane
