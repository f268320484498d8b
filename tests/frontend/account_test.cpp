/*
 * Tests the account's forms, replies and cloud saves with no network: the test presses the menu's
 * buttons, the game's request lands in `https.requests`, and `answer` calls that request's
 * callback with a chosen reply. A request must therefore exist before `answer` or `sent` is used.
 * Results are read from three places: the page the alert or panel is on, the running `palco()`,
 * and the record in `memory`, which changes when the game saves. A restart in the middle of a test
 * shows that a value was stored and not just held. `logado` is 1 when logged out and 2 when logged
 * in.
 */
#include "frontend/account_fixture.h"
#include "frontend/account_forms.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

using Reply = std::optional<std::string>;

/// The account, with the test in the server's place.
class Account : public GameTest {
protected:
    Account() {
        midSeason();
        settings.accountServer = "https://example.invalid";
    }

    // `ago` counts back from the newest request: with two sent, 0 answers the second and 1 the
    // first. An empty list makes `at` throw.
    void answer(const Reply& reply, int ago = 0) {
        // The callback is copied because a reply can make the game send another request, and the
        // growing list may move the one being answered.
        const Https::Done done = https.requests.at(https.requests.size() - 1 - ago).done;
        run([&] { done(reply); });
    }

    std::string sent(const std::string& field) const {
        for (const auto& [name, value] : https.requests.back().form) {
            if (name == field) return value;
        }
        return "";
    }

    // Reaches the logged-in state without a request, so a test that follows can count its uploads
    // from zero.
    void beLoggedIn() {
        palco().usuario = kEmail;
        palco().logado = 2;
        palco().salvar();
    }

    // Refers to the stored record itself, so keep a copy when comparing before and after a save.
    Record& profile() { return memory.records["vorlanejogo2"]; }
};

TEST(AccountForms, EachFailedCheckAddsItsTextInOrder) {
    // An empty password fails three checks at once: it is missing, too short and equal to the
    // empty email. The two passwords match, so no text about that appears.
    EXPECT_EQ(registrationFaults("", "", ""),
              " Preencha o campo de email. O campo de email deve ser válido Preencha o campo de senha."
              " A senha deve ter no mínimo 8 caracteres. A senha não pode ser o seu email.");
    // Seven letters but nine bytes in UTF-8, so a length taken in bytes would wrongly pass the
    // minimum of 8.
    EXPECT_EQ(newPasswordFaults("coração", "coração"), " A senha deve ter no mínimo 8 caracteres.");
    EXPECT_EQ(newPasswordFaults("12345678", "12345679"), " As senhas devem ser iguais.");
    // These samples fit one rule: a single `@`, no white space, something before the `@`, and
    // after it a dot with at least one character on either side. In `a@..c` the first dot serves
    // as the character before the second.
    for (const char* good : {"a@b.c", "a.b@c.d.", "a@..c"}) {
        EXPECT_EQ(registrationFaults(good, "12345678", "12345678"), "") << good;
    }
    // The no-break space counts as white space, and in `a.b@c` the dot stands on the wrong side of
    // the `@`.
    for (const char* bad : {"a b@c.d", "a@b\u00a0.c", "a.b@c", "a@b@c.d", "@b.c", "a@.c", "a@b.", "a@"}) {
        EXPECT_EQ(registrationFaults(bad, "12345678", "12345678"), " O campo de email deve ser válido")
            << bad;
    }
}

TEST_F(Account, AFormThatFailsSendsNothingAndKeepsWhatWasTyped) {
    openAccount(*this);
    submit(*this, {{"textologin", kEmail}}, "btlogin");
    EXPECT_TRUE(alertIs(*this, "preencher"));
    tap("alertalogin.irnext");
    tap("meulogin.btcadastro");
    submit(*this, {{"textologin", kEmail}, {"textosenha", "curta"}, {"textosenha2", "curta"}}, "btcadastrar");
    EXPECT_EQ(text("alertalogin.texto"), " A senha deve ter no mínimo 8 caracteres.");
    EXPECT_EQ(text("meulogin.textologin"), kEmail);
    EXPECT_TRUE(https.requests.empty());
}

TEST_F(Account, EveryReplyAndEveryFailureEndsTheWait) {
    // Fixes the password, so that this request can be called with the game alone like the other
    // three.
    const auto change = [](Harness& game) { changePassword(game, kPassword); };
    const struct {
        std::function<void(Harness&)> request;
        int logado;
        std::vector<std::pair<Reply, const char*>> alerts;
    } cases[] = {
        {signUp,
         1,
         {{"1", "sucesso"}, {"2", "erro"}, {" 3 ", "existe"}, {"4", "erro"}, {"", "erro"}, {{}, "erro"}}},
        {logIn, 1, {{"1\n", "incorreto"}, {"2", "incorreto"}, {"3", "erro"}, {"\n", "erro"}, {{}, "erro"}}},
        {recoverPassword,
         1,
         {{"1", "incorreto"}, {"2", "incorreto"}, {"", "email"}, {"ok", "email"}, {{}, "erro"}}},
        {change, 2, {{"1", "trocar"}, {"2", "erro"}, {"1x", "erro"}, {{}, "erro"}}},
    };
    for (const auto& each : cases) {
        for (const auto& [reply, alert] : each.alerts) {
            palco().logado = each.logado;
            each.request(*this);
            // Must follow the request, as it reads the address of the newest one.
            SCOPED_TRACE(https.requests.back().url + " answered " + reply.value_or("nothing"));
            answer(reply);
            EXPECT_TRUE(alertIs(*this, alert));
            EXPECT_EQ(palco().logado, each.logado);
            tap("alertalogin.irnext");
            // With the alert closed the form has to take taps again; a wait left running would
            // keep it blocked.
            EXPECT_TRUE(canTap("meulogin.btfechar"));
        }
    }
}

TEST_F(Account, WithoutAServerARequestFailsAtOnce) {
    settings.accountServer.clear();
    for (const auto& request : {signUp, logIn, recoverPassword}) {
        request(*this);
        EXPECT_TRUE(alertIs(*this, "erro"));
    }
    EXPECT_TRUE(https.requests.empty());
}

TEST_F(Account, WhatIsNoProfileChangesAndUploadsNothing) {
    const Record before = profile();
    const std::string longName = R"({"estrela":9,"usuario":")" + std::string(121, 'a') + R"("})";
    // Most of these carry a good `estrela` of 9 next to one fault, so accepting the sound fields
    // and skipping the bad one would fail here. `c_str` gives the list elements one type.
    for (const std::string reply :
         {"{}", "[1]", "<html>", R"({"erro":1})", R"({"c29":2})", R"({"estrela":9)",
          R"({"estrela":9,"cache":"muito"})", R"({"estrela":9,"temrubis":"7"})", R"({"a_historia":[1]})",
          R"({"estrela":-5})", R"({"estrela":9,"cache":-100})", R"({"estrela":9,"c5":7})",
          R"({"estrela":2.5})", R"({"estrela":9,"versaodojogo":7})", longName.c_str()}) {
        SCOPED_TRACE(reply);
        // Starts the count afresh, so that an upload after the refused login would make it 2.
        https.requests.clear();
        logIn(*this);
        answer(reply);
        EXPECT_TRUE(alertIs(*this, "erro"));
        EXPECT_EQ(https.requests.size(), 1u);
        // Saving writes out whatever the game now holds, so a change made only in memory would
        // show in the comparison.
        palco().salvar();
        EXPECT_EQ(profile(), before);
    }
}

TEST_F(Account, ALoginTakesTheAccountsProfileAndKeepsTheBestOfWhatBothEarned) {
    palco().c[5] = palco().c[29] = palco().abril = 2;
    palco().temrubis = 90;
    logIn(*this);
    answer(R"({"estrela":41,"xp":null,"dmorte":2,"a_historia":["Era uma vez"],"usuario":"outra","logado":1,
               "c29":1,"c30":2,"engajamento":12,"temrubis":30,"abril":1,"bilhetefesta":5,"novidade":{}})");

    const Record uploaded = recordFromJson(sent("vorlane")).value();
    EXPECT_EQ(sent("login"), kEmail);
    EXPECT_EQ(uploaded.at("c30"), Value(2.0));
    // `c5` is not among the fields where the better value wins: the device's 2 gives way to the
    // account's profile, which has none, and it reads 1 after the restart.
    EXPECT_FALSE(uploaded.contains("c5"));
    EXPECT_EQ(text("conexao"), "Conta Conectada");

    restart();
    const Palco& game = palco();
    // A null `xp` and an absent `cache` both become 0, even though the device had a `cache` of its
    // own.
    EXPECT_EQ(std::tie(game.estrela, game.xp, game.cache, game.c[5]), std::tuple(41, 0, 0, 1));
    EXPECT_EQ(std::tie(game.c[29], game.c[30], game.engajamento, game.temrubis), std::tuple(2, 2, 12, 90));
    // `abril` keeps the device's 2 over 1, while the 5 sent for `bilhetefesta` is not taken.
    EXPECT_EQ(std::tie(game.abril, game.bilhetefesta), std::tuple(2, 0));
    // The email is the one typed at login, not the profile's "outra", and the week is still the
    // device's.
    EXPECT_EQ(std::tie(game.usuario, game.logado, game.semana), std::tuple(kEmail, 2, 6));
    EXPECT_EQ(game.a_historia, Names{"Era uma vez"});
}

// The opening that an older save version or an unstarted tutorial brings would erase the season.
TEST_F(Account, ALoginFromAnOlderCopyKeepsTheSeasonRunning) {
    // The second copy lacks both fields, which must not count as version 0 or as a tutorial never
    // begun.
    for (const char* reply : {R"({"estrela":41,"versaodojogo":4,"tutorial":0})", R"({"estrela":41})"}) {
        SCOPED_TRACE(reply);
        palco().logado = 1;
        palco().salvar();
        logIn(*this);
        answer(reply);
        EXPECT_EQ(recordFromJson(sent("vorlane")).value().at("versaodojogo"), Value(6.0));
        restart();
        tickUntil([&] { return screen() != "carregando"; });
        EXPECT_EQ(screen(), "inicial");
        EXPECT_EQ(std::tie(palco().estrela, palco().tutorial, palco().semana), std::tuple(41, 9, 6));
    }
}

TEST_F(Account, TheAlertsSayProgressIsKeptOnTheDeviceOnlyWhileItSaves) {
    const auto claims = [this] {
        std::string shown;
        for (const Node* each : visibleTexts()) {
            if (each->path().starts_with("alertalogin.")) shown += each->text();
        }
        return shown.find("neste aparelho") != std::string::npos;
    };
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "a full disk" : "saves that work");
        memory.full = full;
        // Saves before the alert opens, so the game has met the full or working storage by the
        // time it words the message.
        palco().salvar();
        palco().logado = 1;
        logIn(*this);
        answer({});
        ASSERT_TRUE(alertIs(*this, "erro"));
        EXPECT_EQ(claims(), !full);
        tap("alertalogin.irnext");
        palco().logado = 2;
        openAccount(*this);
        tap("meulogin.btsair");
        EXPECT_EQ(claims(), !full);
        tap("alertalogin.irnext");
    }
}

TEST_F(Account, AnAccountWithoutAProfileGetsTheDevices) {
    logIn(*this);
    answer("");
    EXPECT_EQ(palco().logado, 2);
    EXPECT_EQ(palco().cache, 740);
    EXPECT_EQ(recordFromJson(sent("vorlane")), profile());
    answer("1");
    // The saved mark holds the panel for 57 ticks after the reply and is gone by the 59th.
    tick(57);
    EXPECT_TRUE(clip("meulogin").isOn("salvar"));
    tick(2);
    EXPECT_EQ(clip("meulogin").page(), 1);
}

TEST_F(Account, ALateLoginKeepsItsOwnEmail) {
    logIn(*this);
    openAccount(*this);
    submit(*this, {{"textologin", "bobo@example.invalid"}, {"textosenha", "guizos"}}, "btlogin");
    // Answers the first login while the second is still waiting. The email has to travel with its
    // request, since the form now holds another.
    answer("", 1);
    EXPECT_EQ(palco().usuario, kEmail);
}

TEST_F(Account, ALoginIsDroppedOnceTheMenuHasBeenLeft) {
    const std::function<void()> ways[] = {[this] { show("opcoes"); },
                                          [this] { run([this] { palco().reiniciar(); }); }};
    for (const auto& leave : ways) {
        logIn(*this);
        leave();
        // The game is back on the menu when the reply comes, so checking the current screen would
        // not be enough to drop it.
        show("inicial");
        answer(R"({"estrela":99})");
        EXPECT_EQ(std::tie(palco().logado, palco().estrela), std::tuple(1, 3));
        EXPECT_TRUE(alertIs(*this, 1));
    }
}

TEST_F(Account, EveryTriggerUploadsAndOnlyAnAskedForSaveReportsItsFailure) {
    beLoggedIn();
    show("inicial");
    for (std::size_t uploads = 1; uploads <= 2; ++uploads) {
        tap("btLoja");
        tap("loja.fecharbt");
        EXPECT_EQ(https.requests.size(), uploads);
    }
    // Answers the second upload while the first is still open, which also shows that a pending
    // upload holds back no new one.
    answer("3");
    EXPECT_EQ(clip("meulogin").page(), 1);
    EXPECT_TRUE(alertIs(*this, 1));

    openAccount(*this);
    answer({}, 1);
    EXPECT_TRUE(clip("meulogin").isOn("conta")) << "an old upload closed another page";
    tap("meulogin.btsalvar");
    answer("2");
    EXPECT_EQ(clip("meulogin").page(), 1);
    EXPECT_TRUE(alertIs(*this, "erro"));
}

TEST_F(Account, OnlyTheOwnAccountsPasswordCanBeChangedAndItIsNeverShownOrStored) {
    beLoggedIn();
    openAccount(*this);
    tap("meulogin.bttrocar");
    // Taps the spot on the screen rather than the field by name, because the email must not take
    // the focus here.
    tap(node("meulogin.textologin").bounds().centre());
    EXPECT_EQ(palco().stage().focus(), nullptr);
    node("meulogin.textologin").setText("vitima@example.invalid");
    for (const std::string field : {"meulogin.textosenha", "meulogin.textosenha2"}) {
        tap(field);
        type(kPassword);
    }
    for (const Node* each : visibleTexts()) {
        // Checks the text as drawn, since the field itself does hold the typed password.
        EXPECT_EQ(std::get<Text>(each->appearance().look).shown().find("cetro"), std::string::npos);
    }
    tap("meulogin.btcadastrar");
    EXPECT_EQ(sent("login"), kEmail);
    EXPECT_EQ(sent("senha"), kPassword);
    palco().salvar();
    for (const auto& [name, record] : memory.records)
        EXPECT_EQ(toJson(record).find("cetro"), std::string::npos);
}

TEST_F(Account, LoggingOutAsksFirstAndEndsTheUploads) {
    beLoggedIn();
    openAccount(*this);
    tap("meulogin.btsair");
    // Closing the question without `btsim` counts as a no.
    tap("alertalogin.irnext");
    EXPECT_EQ(palco().logado, 2);
    tap("meulogin.btsair");
    tap("alertalogin.btsim");
    EXPECT_EQ(text("conexao"), "Não conectado");
    EXPECT_EQ(profile().at("usuario"), Value(std::string()));
    EXPECT_TRUE(canTap("meulogin.btlogin"));
    tap("meulogin.btfechar");
    tap("btLoja");
    tap("loja.fecharbt");
    EXPECT_TRUE(https.requests.empty());
}

}  // namespace
}  // namespace vorlane
