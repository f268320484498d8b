#pragma once

#include "support/game_test.h"

namespace vorlane {

inline const std::string kEmail = "rainha@example.invalid";
inline const std::string kPassword = "coroa & cetro=1+ç";

/// Opens the account's panel from the main menu, as a player would.
inline void openAccount(Harness& game) {
    game.show("inicial");
    game.go("alertalogin", 1);
    game.go("meulogin", 1);
    game.tap("btverconta");
}

/// Types into the fields of the form on show, from the top, and presses one of its buttons.
inline void submit(Harness& game, const std::map<std::string, std::string>& fields,
                   const std::string& button) {
    for (const auto& [field, text] : fields) {
        game.tap("meulogin." + field);
        game.type(text);
    }
    game.tap("meulogin." + button);
}

inline void logIn(Harness& game) {
    openAccount(game);
    submit(game, {{"textologin", kEmail}, {"textosenha", kPassword}}, "btlogin");
}

inline void signUp(Harness& game) {
    openAccount(game);
    game.tap("meulogin.btcadastro");
    submit(game, {{"textologin", kEmail}, {"textosenha", kPassword}, {"textosenha2", kPassword}},
           "btcadastrar");
}

inline void recoverPassword(Harness& game) {
    openAccount(game);
    game.tap("meulogin.btesqueci");
    submit(game, {{"textologin", kEmail}}, "btenviar");
}

inline void changePassword(Harness& game, const std::string& password) {
    openAccount(game);
    game.tap("meulogin.bttrocar");
    submit(game, {{"textosenha", password}, {"textosenha2", password}}, "btcadastrar");
}

inline bool alertIs(Harness& game, const Page& page) {
    return game.clip("alertalogin").isOn(page);
}

}  // namespace vorlane
