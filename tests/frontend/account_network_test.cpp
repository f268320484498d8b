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
    // The trust file and the timeout go to the client alone. The game learns nothing but the
    // address, which is set once both members are built and before the test presses anything.
    Device(const std::string& address, const std::string& trusted, long timeout = 15000)
        : client(trusted, timeout) {
        game.settings.accountServer = address;
    }

    /// Ticks, leaving the network real time, until a condition holds.
    bool await(const std::function<bool()>& condition) {
        // The limit is in real time because a number of ticks says nothing about how long a real
        // request takes. With 1 ms of sleep a turn, the game gets at most about 20,000 ticks
        // before the wait gives up.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // The condition is tried before the first tick, so one that already holds returns at once.
        // A caller waiting for the same alert or mark a second time must first have moved the game
        // off it.
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            game.tick();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so that a condition met by the last tick before the deadline still
        // counts.
        return condition();
    }

    bool awaitAlert(const char* label) {
        return await([&] { return alertIs(game, label); });
    }

    bool awaitSavedMark() {
        // The mark is looked up first because it need not exist on the page being shown; `clip` is
        // reached only when it does.
        return await([&] { return game.find("meulogin.sar") && game.clip("meulogin.sar").playing(); });
    }

    // Declared before the game, which holds a pointer to it: members are destroyed in reverse, so
    // the client outlives its user.
    CurlHttps client;
    CheckedGame game{1, FakeClock().date, nullptr, &client};
};

/// Keeps one account, and answers as the real server does.
class OneAccount {
public:
    // Runs on the server's threads, hence the lock around the whole answer. Registration is
    // handled first because it is the one request that may name an unknown email; for the other
    // paths an email that doesn't match ends in "2".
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
            // A good login returns the stored profile itself as the body, with no status code
            // around it. A wrong password or app name gets "1".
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
        // The newline makes the game accept a "1" with white space after it, for uploads and
        // password changes alike.
        return "1\n";
    }

private:
    std::mutex mutex_;
    std::string email_, password_, profile_;
};

TEST(AccountOverHttps, AProfileTravelsToANewDeviceThroughAllFiveRequests) {
    OneAccount account;
    // The handler refers to `account` from a server thread, so the account is declared first and
    // outlives the server.
    const LoopbackServer server(
        [&](const Request& request, Response& response) { response.body = account.answer(request); });
    // The space and the percent sign here, and the `&`, `=`, `+`, quotes and emoji in the notes,
    // would come back altered if a form were encoded or decoded wrongly anywhere on the round
    // trip.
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
    // `logIn` types the old password, which the first device has just replaced, so the server
    // answers "1".
    logIn(fresh.game);
    ASSERT_TRUE(fresh.awaitAlert("incorreto"));
    EXPECT_EQ(fresh.game.text("meulogin.textosenha"), "");
    recoverPassword(fresh.game);
    ASSERT_TRUE(fresh.awaitAlert("email"));
    // Closing the alert leaves the login form on show, so the next `submit` needs no
    // `openAccount`.
    fresh.game.tap("alertalogin.irnext");
    submit(fresh.game, {{"textologin", kEmail}, {"textosenha", newPassword}}, "btlogin");
    ASSERT_TRUE(fresh.awaitSavedMark());
    EXPECT_EQ(fresh.game.palco().estrela, 17);
    EXPECT_EQ(fresh.game.palco().a_historia, notes);
}

// Each of these bodies would log in, were it taken for a reply.
TEST(AccountOverHttps, OnlyAWholeTrustedTimelyAnswerIsAReply) {
    std::promise<void> over;
    // A shared future is used because the handler is stored as a copyable function, which a plain
    // future would prevent.
    const LoopbackServer server([end = over.get_future().share()](const Request& request,
                                                                  Response& response) {
        const std::string profile = R"({"estrela":1})";
        if (request.path.starts_with("/broken")) response.status = 500;
        // Status 307 keeps the method and the form, so a client that followed it would reach a
        // path answered with a plain 200.
        if (request.path.starts_with("/moved")) response.set_redirect("/tolvek/logintolvek.php", 307);
        // The 13 characters of JSON are followed by 1,048,576 spaces. It still parses as a
        // profile, so its size is the one ground for refusing it.
        if (request.path.starts_with("/huge")) response.body = profile + std::string(1 << 20, ' ');
        if (request.path.starts_with("/slow")) end.wait_for(30s);
        if (request.path.starts_with("/cut")) {
            // Announces 100 bytes, sends the 13 of a complete profile and breaks off. The text
            // received looks whole; only the announced length shows that it isn't.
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
    // Frees the handler still held for `/slow`; otherwise stopping the server could last until its
    // 30 seconds ran out.
    over.set_value();

    // The control case: no prefix matches, so the body stays empty with status 200, and the same
    // login now succeeds.
    Device sound(server.address(), trusted);
    logIn(sound.game);
    EXPECT_TRUE(sound.await([&] { return sound.game.palco().logado == 2; }));
}

/// Answers each path with what the test set, and keeps every form it was sent. A held path answers only once
/// the test lets it go.
class ScriptedServer {
public:
    void answer(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(body);
    }

    // Call this before the game sends anything, since `handle` reads `held_` without the lock, and
    // once per path, since a promise gives out its future once. `release` likewise works once, for
    // a path that was held.
    void hold(const std::string& path) { held_[path] = released_[path].get_future().share(); }
    void release(const std::string& path) { released_.at(path).set_value(); }

    /// The forms posted to a path, oldest first.
    std::vector<httplib::Params> received(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return received_[path];
    }

    void handle(const Request& request, Response& response) {
        // The wait comes before the lock, so a held path blocks neither the other paths nor the
        // test's own calls. It also means that a form is recorded, and its answer chosen, after
        // the release.
        if (const auto found = held_.find(request.path); found != held_.end()) found->second.wait();
        const std::lock_guard lock(mutex_);
        received_[request.path].push_back(request.params);
        response.body = answers_[request.path];
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, std::vector<httplib::Params>> received_;
    std::map<std::string, std::promise<void>> released_;
    std::map<std::string, std::shared_future<void>> held_;
};

constexpr const char* kLogin = "/tolvek/logintolvek.php";
constexpr const char* kUpload = "/tolvek/salvarvorlane.php";

// A field that was not sent and one sent empty give the same result.
std::string sent(const httplib::Params& form, const std::string& field) {
    const auto found = form.find(field);
    return found == form.end() ? "" : found->second;
}

struct ScriptedAccount : testing::Test {
    ScriptedAccount() { script.answer(kUpload, "1"); }

    std::size_t uploads() { return script.received(kUpload).size(); }

    // Must stay above the server, whose threads use it until the server's destructor has joined
    // them.
    ScriptedServer script;
    const LoopbackServer server{
        [this](const Request& request, Response& response) { script.handle(request, response); }};
};

TEST_F(ScriptedAccount, OnlyAProfileLogsInAndTheDeviceKeepsTheBestOfWhatBothEarned) {
    // The last reply has a good `estrela` beside a `cache` that is text, so one bad field must
    // refuse the whole profile.
    for (const char* reply : {"{}", "3", "<html>oi</html>", R"({"estrela":9,"cache":"muito"})"}) {
        script.answer(kLogin, reply);
        Device device(server.address(), server.certificateFile());
        logIn(device.game);
        EXPECT_TRUE(device.awaitAlert("erro")) << reply;
        EXPECT_EQ(device.game.palco().logado, 1) << reply;
    }
    EXPECT_EQ(uploads(), 0u);

    script.answer(kLogin, R"({"estrela":41,"c29":1,"c31":1,"temrubis":30,"engajamento":12})");
    Device device(server.address(), server.certificateFile());
    Palco& game = device.game.palco();
    game.c[29] = game.c[31] = 2;
    game.temrubis = 90;
    game.salvar();
    logIn(device.game);
    // The mark plays once the upload that follows a login has been answered, so the form read
    // below is sure to have arrived.
    ASSERT_TRUE(device.awaitSavedMark());
    // `estrela` 41 and `engajamento` 12 come from the account. The device's 2s win over the
    // account's 1s, and its 90 rubies over 30.
    EXPECT_EQ(std::tie(game.estrela, game.c[29], game.c[31], game.temrubis, game.engajamento),
              std::tuple(41, 2, 2, 90, 12));
    const httplib::Params upload = script.received(kUpload).at(0);
    EXPECT_EQ(sent(upload, "login"), kEmail);
    EXPECT_EQ(recordFromJson(sent(upload, "vorlane")).value().at("temrubis"), Value(90.0));
}

TEST_F(ScriptedAccount, ALoginAnsweredAfterTheMenuWasLeftChangesNothing) {
    script.answer(kLogin, R"({"estrela":99})");
    script.hold(kLogin);
    Device device(server.address(), server.certificateFile());
    logIn(device.game);
    device.game.show("opcoes");
    device.game.show("inicial");
    script.release(kLogin);
    // The form is recorded after the release, so a recorded form shows that the server has gone on
    // to answer.
    ASSERT_TRUE(device.await([&] { return !script.received(kLogin).empty() && alertIs(device.game, 1); }));
    EXPECT_EQ(std::tie(device.game.palco().logado, device.game.palco().estrela), std::tuple(1, 0));
    EXPECT_EQ(uploads(), 0u);
}

TEST_F(ScriptedAccount, AFailedCloudSaveSaysSoWhenAskedForAndBlocksNoLaterOne) {
    script.answer(kUpload, "2");
    Device device(server.address(), server.certificateFile());
    Harness& game = device.game;
    game.palco().usuario = kEmail;
    game.palco().logado = 2;
    game.palco().salvar();
    openAccount(game);
    game.tap("meulogin.btsalvar");
    ASSERT_TRUE(device.awaitAlert("erro"));
    EXPECT_EQ(game.clip("meulogin").page(), 1);
    game.tap("alertalogin.irnext");

    // One upload has already failed, so closing the shop must bring the count to 2 and then 3. A
    // failure that left a save pending would stop it at 1.
    for (std::size_t closed = 1; closed <= 2; ++closed) {
        game.tap("btLoja");
        game.tap("loja.fecharbt");
        ASSERT_TRUE(
            device.await([&] { return uploads() == 1 + closed && game.clip("meulogin").page() == 1; }));
        EXPECT_TRUE(alertIs(game, 1));
    }

    script.answer("/tolvek/trocarsenha.php", "1");
    openAccount(game);
    game.tap("meulogin.bttrocar");
    // Sets the field directly, past whatever typing allows, to show that the request takes its
    // email from the logged-in account.
    game.node("meulogin.textologin").setText("vitima@example.invalid");
    submit(game, {{"textosenha", kPassword}, {"textosenha2", kPassword}}, "btcadastrar");
    ASSERT_TRUE(device.awaitAlert("trocar"));
    const httplib::Params change = script.received("/tolvek/trocarsenha.php").at(0);
    EXPECT_EQ(std::tuple(sent(change, "login"), sent(change, "senha")), std::tuple(kEmail, kPassword));
    game.palco().salvar();
    // Looks for a run of plain letters from the password, which JSON escaping would leave as it
    // is.
    for (const auto& [name, record] : game.memory.records)
        EXPECT_EQ(toJson(record).find("cetro"), std::string::npos) << name;
}

}  // namespace
}  // namespace vorlane
