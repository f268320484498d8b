#include "core/view.h"
#include "frontend/account_forms.h"
#include "frontend/account_profile.h"
#include "frontend/account_server.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vorlane {
namespace {

/// Tells whether the screen that was shown when it was made is still there.
class ScreenWatch {
public:
    explicit ScreenWatch(Clip& screen) {
        // A screen's callbacks are freed with it, and the token with them.
        const auto token = std::make_shared<bool>();
        screen.onTick([token] {});
        token_ = token;
    }

    bool stillShown() const { return !token_.expired(); }

private:
    std::weak_ptr<bool> token_;
};

}  // namespace

/// The account's forms and its cloud save (`login_80`). It lies above all screens, and any of them starts a
/// save by sending it to "salvar". A password lives in its masked field and in the request, nowhere else.
class AccountPanel : public View {
public:
    using View::View;

    /// Every trigger uploads, also while the last upload is still on show.
    void go(const Page& page) override {
        if (isOn("salvar") && isOn(page)) return reenter();
        View::go(page);
    }

private:
    static constexpr int kWaiting = 2;  ///< The alert's page while a reply is awaited.

    void setUp() override {
        onForm("cadastro", [this] {
            onTap("btcadastrar", [this] { continuar(); });
            onTap("btpolitica", [this] {
                openPrivacyPolicy();
            }).setEnabled(!palco.link("maker_site").empty());
        });
        onForm("entrar", [this] {
            onTap("btlogin", [this] { entra(); });
            onTap("btcadastro", [this] { go("cadastro"); });
            onTap("btesqueci", [this] { go("lere"); });
        });
        onForm("conta", [this] {
            setText("nome", palco.usuario);
            onTap("btsalvar", [this] {
                saveAskedFor_ = true;
                go("salvar");
            });
            onTap("btsair", [this] { alert().go("sair"); });
            onTap("bttrocar", [this] { go("mudar"); });
            onTap("btdicas", [this] { go("dicas"); });
        });
        onForm("mudar", [this] {
            setText("textologin", palco.usuario).setEditable(false);
            onTap("btcadastrar", [this] { changePassword(); });
        });
        onForm("dicas", [] {});
        onForm("lere", [this] { onTap("btenviar", [this] { envia(); }); });
        onPage("salvar", [this] { upload(std::exchange(saveAskedFor_, false)); });
        onPage(6, [this] { go("salvar"); });
    }

    /// Sets up a page that has the close button.
    void onForm(const Page& page, const Action& action) {
        onPage(page, [this, action] {
            onTap("btfechar", [this] {
                alert().go(1);
                go(1);
            });
            action();
        });
    }

    void continuar() {
        const std::string email = typed("textologin");
        if (!passes(registrationFaults(email, typed("textosenha"), typed("textosenha2")))) return;
        alert().go(kWaiting);
        server_.fazercadastro(email, typed("textosenha"), [this](const AccountReply& reply) {
            alert().go(reply.is(1) ? "sucesso" : reply.is(3) ? "existe" : "erro");
        });
        go("entrar");
    }

    void entra() {
        const std::string email = typed("textologin");
        if (email.empty() || typed("textosenha").empty()) return alert().go("preencher");
        alert().go(kWaiting);
        server_.fazerlogin(email, typed("textosenha"),
                           [this, email, menu = ScreenWatch(palco.screen())](const AccountReply& reply) {
                               if (menu.stillShown()) return finishLogin(email, reply);
                               // The menu has been left, and another profile must not land in the middle of a
                               // season.
                               if (alert().isOn(kWaiting)) alert().go(1);
                           });
    }

    void finishLogin(const std::string& email, const AccountReply& reply) {
        if (reply.is(1) || reply.is(2)) return refuse("entrar");
        if (!reply.text || !logInWithProfile(palco, email, *reply.text)) return alert().go("erro");
        go("salvar");
    }

    void changePassword() {
        if (!passes(newPasswordFaults(typed("textosenha"), typed("textosenha2")))) return;
        server_.trocarsenha(palco.usuario, typed("textosenha"), [this](const AccountReply& reply) {
            alert().go(reply.is(1) ? "trocar" : "erro");
        });
        go("conta");
    }

    void envia() {
        if (typed("textologin").empty()) return alert().go("preencher");
        alert().go(kWaiting);
        server_.mandaremail(typed("textologin"), [this](const AccountReply& reply) {
            if (!reply.text) return alert().go("erro");
            if (reply.is(1) || reply.is(2)) return refuse("lere");
            alert().go("email");
            if (isOn("lere")) go("entrar");
        });
    }

    /// A failure is told only to a player who asked for the save. The page belongs to the latest upload.
    void upload(bool askedFor) {
        alert().go(1);
        clip("sar").onPage(60, [this] { go(1); });
        server_.salvarservidor(palco.usuario, [this, askedFor, visit = visits()](const AccountReply& reply) {
            const bool onShow = visits() == visit;
            if (reply.is(1)) {
                if (onShow) clip("sar").play(2);
                return;
            }
            trace(!reply.text   ? "Sem conexão"
                  : reply.is(3) ? "Conexão não estabelecida"
                                : "Erro ao salvar dados");
            if (onShow) go(1);
            if (askedFor) alert().go("erro");
        });
    }

    /// Shows what a form's checks found, if anything.
    bool passes(const std::string& faults) {
        if (faults.empty()) return true;
        palco.abrirmensagem = faults;
        alert().go("mensagem");
        return false;
    }

    /// Tells that the server turned a form down, and empties it.
    void refuse(const Page& form) {
        alert().go("incorreto");
        if (isOn(form)) reenter();
    }

    void openPrivacyPolicy() {
        palco.platform.browser.open(palco.link("maker_site") + "/politica-de-privacidade/");
    }

    std::string typed(std::string_view field) const { return child(field).text(); }
    Clip& alert() const { return palco.overlay("alertalogin"); }

    AccountServer server_{palco};
    bool saveAskedFor_ = false;
};

template Maker make<AccountPanel>;

}  // namespace vorlane
