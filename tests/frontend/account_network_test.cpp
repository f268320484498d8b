// The account through the real HTTPS client, against a stand-in for its server.

#include <future>

#include "frontend/account_fixture.h"
#include "frontend/loopback_server.h"

namespace vorlane {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

/// A device with the game on it, built for a server.
struct Device {
    Device(const std::string& address, const std::string& trusted, long timeout = 15000)
        : client(trusted, timeout) {
        game.settings.accountServer = address;
    }

    /// Ticks, leaving the network real time, until a condition holds.
    bool await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            game.tick();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }

    bool awaitAlert(const char* label) {
        return await([&] { return alertIs(game, label); });
    }

    bool awaitSavedMark() {
        return await([&] { return game.find("meulogin.sar") && game.clip("meulogin.sar").playing(); });
    }

    CurlHttps client;
    CheckedGame game{1, FakeClock().date, nullptr, &client};
};

/// Keeps one account, and answers as the real server does.
class OneAccount {
public:
    std::string answer(const Request& request) {
        const std::lock_guard lock(mutex_);
        const auto field = [&](const char* name) { return request.get_param_value(name); };
        if (request.path == "/tolvek/bancodedados.php") {
            if (field("login") == email_) return "3";
            std::tie(email_, password_, profile_) =
                std::tuple(field("login"), field("senha"), field("vorlane"));
            return "1";
        }
        if (field("login") != email_) return "2";
        if (request.path == "/tolvek/logintolvek.php") {
            return field("senha") == password_ && field("app") == "vorlane" ? profile_ : "1";
        }
        if (request.path == "/tolvek/recuperarsenha.php") return "";
        if (request.path == "/tolvek/salvarvorlane.php") {
            profile_ = field("vorlane");
        } else if (request.path == "/tolvek/trocarsenha.php") {
            password_ = field("senha");
        } else {
            return "2";
        }
        return "1\n";
    }

private:
    std::mutex mutex_;
    std::string email_, password_, profile_;
};

TEST(AccountOverHttps, AProfileTravelsToANewDeviceThroughAllFiveRequests) {
    OneAccount account;
    const LoopbackServer server(
        [&](const Request& request, Response& response) { response.body = account.answer(request); });
    const std::string newPassword = "outra senha 100%";
    const Names notes = {"Fran & Nick = 💖 + \"drama\""};
    {
        Device old(server.address(), server.certificateFile());
        signUp(old.game);
        ASSERT_TRUE(old.awaitAlert("sucesso"));
        logIn(old.game);
        ASSERT_TRUE(old.awaitSavedMark());

        old.game.palco().estrela = 17;
        old.game.palco().a_historia = notes;
        old.game.palco().salvar();
        openAccount(old.game);
        old.game.tap("meulogin.btsalvar");
        ASSERT_TRUE(old.awaitSavedMark());
        changePassword(old.game, newPassword);
        ASSERT_TRUE(old.awaitAlert("trocar"));
    }
    Device fresh(server.address(), server.certificateFile());
    logIn(fresh.game);
    ASSERT_TRUE(fresh.awaitAlert("incorreto"));
    EXPECT_EQ(fresh.game.text("meulogin.textosenha"), "");
    recoverPassword(fresh.game);
    ASSERT_TRUE(fresh.awaitAlert("email"));
    fresh.game.tap("alertalogin.irnext");
    submit(fresh.game, {{"textologin", kEmail}, {"textosenha", newPassword}}, "btlogin");
    ASSERT_TRUE(fresh.awaitSavedMark());
    EXPECT_EQ(fresh.game.palco().estrela, 17);
    EXPECT_EQ(fresh.game.palco().a_historia, notes);
}

// Each of these bodies would log in, were it taken for a reply.
TEST(AccountOverHttps, OnlyAWholeTrustedTimelyAnswerIsAReply) {
    std::promise<void> over;
    const LoopbackServer server([end = over.get_future().share()](const Request& request,
                                                                  Response& response) {
        const std::string profile = R"({"estrela":1})";
        if (request.path.starts_with("/broken")) response.status = 500;
        if (request.path.starts_with("/moved")) response.set_redirect("/tolvek/logintolvek.php", 307);
        if (request.path.starts_with("/huge")) response.body = profile + std::string(1 << 20, ' ');
        if (request.path.starts_with("/slow")) end.wait_for(30s);
        if (request.path.starts_with("/cut")) {
            response.set_content_provider(100, "text/plain", [profile](auto, auto, httplib::DataSink& sink) {
                sink.write(profile.data(), profile.size());
                return false;
            });
        }
    });
    const std::string& trusted = server.certificateFile();
    const struct {
        std::string address;
        std::string trusted;
        long timeout = 15000;
    } cases[] = {
        {server.address() + "/broken", trusted},    {server.address() + "/moved", trusted},
        {server.address() + "/huge", trusted},      {server.address() + "/cut", trusted},
        {server.address() + "/slow", trusted, 200}, {server.address(), ""},
        {server.address("localhost"), trusted},
    };
    for (const auto& each : cases) {
        Device device(each.address, each.trusted, each.timeout);
        logIn(device.game);
        EXPECT_TRUE(device.awaitAlert("erro")) << each.address;
        EXPECT_EQ(device.game.palco().logado, 1) << each.address;
    }
    over.set_value();

    Device sound(server.address(), trusted);
    logIn(sound.game);
    EXPECT_TRUE(sound.await([&] { return sound.game.palco().logado == 2; }));
}

}  // namespace
}  // namespace vorlane
