// account-stand-in FOLDER: an account server on the loopback address, for checks that play the game from
// outside. It prints its address and the certificate to trust on one line, and runs until its input closes.
// A request to /…/NAME is answered with the content of FOLDER/NAME (404 without one), and the profile that it
// carries, if any, is kept as FOLDER/NAME.sent.

#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "frontend/loopback_server.h"

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: account-stand-in FOLDER\n";
        return 2;
    }
    const std::string folder = arguments[1];
    std::mutex files;
    const vorlane::LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(files);
        const std::string file = folder + "/" + request.path.substr(request.path.rfind('/') + 1);
        if (request.has_param("vorlane")) std::ofstream(file + ".sent") << request.get_param_value("vorlane");
        std::ifstream answer(file);
        if (!answer) {
            response.status = 404;
            return;
        }
        response.body = (std::ostringstream() << answer.rdbuf()).str();
    });
    std::cout << server.address() << " " << server.certificateFile() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
}
