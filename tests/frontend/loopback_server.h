#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace vorlane {

/// An HTTPS server on this machine, with a certificate for 127.0.0.1 that is made for the run.
class LoopbackServer {
public:
    /// Every POST goes to `handler`, on a thread of the server's.
    explicit LoopbackServer(httplib::Server::Handler handler);
    ~LoopbackServer();

    std::string address(const std::string& host = "127.0.0.1") const;
    /// The file that a client must trust.
    const std::string& certificateFile() const { return certificateFile_; }

private:
    std::string certificateFile_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace vorlane
