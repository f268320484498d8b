/*
 * Checks the profile card in its various roles: biography and video, actions on a member, choice
 * and unlocking of a character, practice, the island's exiles and the display of experience. The
 * same card is opened from different screens, and the standing of player and member decides which
 * buttons it shows. Tests arrange that standing first and open the card afterwards. Where
 * something is bought or chosen, they reload the game to see that it was kept.
 */
#include "platform/typesetter.h"
#include "social_test.h"

namespace vorlane {
namespace {

class ProfilePage : public SocialTest {
protected:
    void openBeforeSeason(const std::string& name) {
        game.c[20] = 2;
        // Saved before the season is erased, so what a test set beforehand is in the save when the
        // selection screen opens.
        game.salvar();
        game.apagarTemporada();
        show("selecao");
        go("ajuda", 1);
        go("perfil", name);
    }
};

TEST_F(ProfilePage, EveryCharacterHasAPageWhoseWordsFit) {
    for (const std::string& name : allCharacters()) {
        SCOPED_TRACE(name);
        go("perfil", name);
        EXPECT_EQ(text("perfil.nome"), shownName(name));
        EXPECT_FALSE(text("perfil.biot").empty());
        // seatOf() gives 0 for someone outside the cast, and that hides the affinity, as does
        // being the player.
        EXPECT_EQ(node("perfil.afinidade").showing(), game.seatOf(name) && name != "Caio");
        EXPECT_EQ(canTap("perfil.video"), name != "Avatar");
        EXPECT_EQ(blemishes(), Names{});
        if (name != "Avatar") tap("perfil.video");
        // Looked at twice, because the video takes the place of the biography and has a layout of
        // its own.
        EXPECT_EQ(blemishes(), Names{});
    }
    // Pins two page numbers, so that a page inserted among the characters is noticed.
    EXPECT_EQ(clip("perfil").numberOf("Nick"), 33);
    EXPECT_EQ(clip("perfil").numberOf("Hector"), 61);
}

TEST_F(ProfilePage, OffersWhatTheStandingOfBothAllows) {
    struct Case {
        const char* member;
        Action prepare;
        Names offered;
        const char* status = "";
    };
    const Names plain = {"btfalar", "btaliar", "btpresente"};
    const Names flirty = {"btfalar", "btamar", "btaliar", "btpresente"};
    // Names in `offered` follow the order of the list given to showing(), since the comparison
    // depends on order. The cases differ by small steps: a romance with Ruth takes the flirt off
    // Ana's card, while one with Ana keeps it and removes the alliance.
    const Case cases[] = {
        {"Nick", [] {}, plain},
        {"Ana", [] {}, flirty},
        {"Nick", [&] { game.fanfic = 2; }, flirty},
        {"Ana", [&] { date("Ruth"); }, plain},
        {"Ana", [&] { date("Ana"); }, {"btfalar", "btamar", "btpresente"}},
        {"Ana", [&] { game.nuromance = 3; }, plain},
        {"Nick", [&] { game.jogador = "Hector"; }, plain},
        {"Nick", [&] { ally({"Nick"}); }, {"btfalar", "btaliarno", "btpresente"}},
        {"Nick", [&] { game.dbotao = 2; }, {"btfalar", "btelogiar", "btbrigar", "btaliar", "btpresente"}},
        {"Nick", [&] { game.mes = 9; }, {"btfalar", "btassustar", "btaliar", "btpresente"}},
        {"Nick",
         [&] { game.diadofa = 3; },
         {"btfalar", "btelogiar", "btbrigar", "btaliar", "btpresente", "bttreinar"}},
        {"Caio", [&] { game.trebotao = 2; }, {"bttreinar"}, "É VOCÊ!"},
        {"Caio", [&] { game.jogando = 3; }, {}, "VOCÊ TÁ FORA!"},
        {"Ana", [&] { game.diadofa = game.situacao[game.seatOf("Ana")] = 2; }, {}, "TÁ FORA!"},
        {"Afonso", [&] { game.jogador = "Afonso"; }, {}, "É VOCÊ!"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Puts back the switches that an earlier case may have raised, before this case sets its
        // own.
        game.fanfic = game.dbotao = game.trebotao = game.diadofa = game.mes = 1;
        reset();
        each.prepare();
        go("perfil", each.member);
        EXPECT_EQ(
            showing("perfil", {"btselecionar", "btbloqueio", "btfalar", "btelogiar", "btbrigar", "btassustar",
                               "btamar", "btaliar", "btaliarno", "btpresente", "bttreinar"}),
            each.offered);
        for (const std::string& button : each.offered) EXPECT_TRUE(canTap("perfil." + button)) << button;
        EXPECT_EQ(text("perfil.textinho"), each.status);
    }
}

TEST_F(ProfilePage, OnlyHectorSeesTheSecretRoles) {
    game.carrasco = "Ana";
    game.paladino = "Nick";
    open("Ana");
    EXPECT_FALSE(node("perfil.segredo").showing());
    game.jogador = "Hector";
    // Page 2 marks the carrasco, 3 the paladino, and 1 a member who is neither.
    for (const auto& [name, page] : {std::pair{"Ana", 2}, {"Nick", 3}, {"Ruth", 1}}) {
        open(name);
        EXPECT_TRUE(node("perfil.segredo").showing());
        EXPECT_EQ(clip("perfil.segredo").page(), page);
    }
}

TEST_F(ProfilePage, SelectSavesAWholeSeasonAndLeadsOn) {
    // An unfinished tutorial decides first: Ruth goes to the hub although personali is 2. With
    // tutorial at 9, personali picks between the other two screens.
    for (const auto& [name, tutorial, personali, next] : {std::tuple{"Ruth", 1, 2, "principal"},
                                                          {"Avatar", 9, 1, "modinhos"},
                                                          {"Ana", 9, 2, "personalizacao"}}) {
        game.tutorial = tutorial;
        openBeforeSeason(name);
        game.personali = personali;
        tap("perfil.btselecionar");
        EXPECT_EQ(screen(), next);
        game.carregar();
        EXPECT_EQ(game.jogadores.size(), 20u);
        EXPECT_TRUE(game.jogador == name && contains(game.jogadores, name));
        EXPECT_EQ(game.etapa, 11);
        EXPECT_EQ(game.atitude, Names{"1 Começa a torcida de " + std::string(name)});
    }
}

TEST_F(ProfilePage, TwoStarsUnlockAMemberForGood) {
    game.estrela = 1;
    openBeforeSeason("Morte");
    EXPECT_FALSE(canTap("perfil.btselecionar"));
    tap("perfil.btbloqueio");
    EXPECT_TRUE(clip("aviso.foguete").playing());
    EXPECT_EQ(std::pair(game.estrela, game.dmorte), std::pair(1, 1));

    game.estrela = 2;
    // The select button may appear where the lock was, so the second tap is aimed at the old
    // position.
    const Point lock = reach("perfil.btbloqueio").value();
    tap(lock);
    tap(lock);
    ASSERT_EQ(screen(), "selecao") << "a double tap must not start a season";
    EXPECT_TRUE(canTap("perfil.btselecionar") && !canTap("perfil.btbloqueio"));
    // The unlocked member joins at the end of the pool, after the base cast.
    EXPECT_EQ(game.participantes, [] {
        Names pool = baseCast();
        pool.push_back("Morte");
        return pool;
    }());
    tap("perfil.btfechar");
    EXPECT_FALSE(node("aviso").showing());
    restart();
    // Both stars are spent and the unlock outlives the restart.
    EXPECT_EQ(std::pair(palco().estrela, palco().dmorte), std::pair(0, 2));
}

// The celebration lies between the biography and the foot of the card, however long the biography.
TEST_F(ProfilePage, TheUnlockCelebrationCoversNoLineOfTheBiography) {
    for (const Special& special : specials()) {
        SCOPED_TRACE(special.name);
        game.estrela = 2;
        openBeforeSeason(special.name);
        tap("perfil.btbloqueio");
        tick(40);
        const Node& bio = node("perfil.biot");
        // The node's box can be taller than its words, so the text is typeset again to learn the
        // height it really fills. Only that part must stay uncovered.
        const TextBlock block = typeset(std::get<Text>(bio.appearance().look), bio.size());
        const Rect box = bio.bounds();
        const Rect lines{box.left, box.top, box.right, box.top + block.height};
        for (const char* part : {"aviso.faixa", "aviso.estrela1", "aviso.estrela2"})
            EXPECT_FALSE(node(part).bounds().overlaps(lines)) << part;
    }
}

TEST_F(ProfilePage, PracticeIsNeverJudgedAsTheWeeksTrial) {
    game.trebotao = 2;
    game.rei = "Ana";
    game.poderativado = 2;
    // A copy, to compare with after the practice has run.
    const Names provas = game.provas;
    open("Chorona");
    tap("perfil.bttreinar");
    ASSERT_EQ(screen(), "Chorona");
    tap("temporizador.bt");
    EXPECT_EQ(game.tempo, 45);
    // Lets the clock run out instead of winning, then waits for the game to leave by itself.
    tickUntil([&] { return clip("temporizador").isOn("treino"); });
    tickUntil([&] { return screen() != "Chorona"; });
    EXPECT_EQ(screen(), "principal");
    EXPECT_EQ(std::tie(game.rei, game.etapa, game.provas), std::tuple("Ana", 4, provas));
}

TEST_F(ProfilePage, OnTheIslandItOnlyTellsOfTheExiles) {
    // Raised on purpose: elsewhere these switches add practice, praise, quarrel and flirt buttons,
    // and here none may appear.
    game.trebotao = game.dbotao = game.fanfic = 2;
    game.edicao = 3;
    ally({"Nick"});
    for (const char* name : {"Ana", "Caio"}) eliminar(game, name);
    game.exilio = {"Ana", "Caio"};
    game.jogando = 4;
    revisit();
    tap("btveroexilio");
    for (const auto& [icon, name] : {std::pair{"icone1", "Ana"}, {"icone2", "Caio"}}) {
        tap(icon);
        // Caio is the player, yet his card says he is out, not that it is him.
        EXPECT_EQ(std::tuple(text("perfil.nome"), text("perfil.textinho")), std::tuple(name, "TÁ FORA!"));
        EXPECT_TRUE(clip("perfil.dica").isOn("exilio"));
        EXPECT_EQ(controls().size(), 3u) << "biography, video and close";
        tap("perfil.btfechar");
    }
    tap("btveracorte");
    EXPECT_EQ(screen(), "principal");
}

TEST_F(ProfilePage, APromotionShowsOnlyWithAnAddressAndSilencesTheGame) {
    settings.links["video_g"] = "https://example.com/g";
    open("Beni");
    tap("perfil.video");
    // Only one address is configured and it isn't the one for Beni's video, so his offers no
    // button.
    EXPECT_FALSE(canTap("perfil.ivideo.bt"));
    go("perfil", "Thiago");  // He shares Manuela's video.
    tap("perfil.video");
    tap("perfil.ivideo.bt");
    EXPECT_EQ(browser.opened, Names{"https://example.com/g"});
    // The tune stops while the music setting stays on, so the player's preference isn't changed.
    EXPECT_TRUE(audio.tune.empty() && game.musicaligada);
    tap("perfil.bio");
    EXPECT_FALSE(node("perfil.ivideo").showing());
}

TEST_F(ProfilePage, ExperienceGivesOneStarAShowing) {
    game.c[15] = game.c[16] = 2;
    // The two amounts are added and measured against 500. 480 + 20 is just enough and leaves 0;
    // 400 + 700 = 1100 would cover two stars, but one showing gives one and keeps 600.
    for (const auto& [xp, points, shown, stars, left] : {std::tuple{0, 499, "499/500", 0, 499},
                                                         {480, 20, "500/500", 1, 0},
                                                         {400, 700, "1100/500", 1, 600}}) {
        game.estrela = 0;
        game.xp = xp;
        game.pontos = points;
        revisit();
        EXPECT_EQ(text("perfil.xptexto"), shown);
        EXPECT_EQ(node("perfil.ganhou").showing(), stars == 1);
        EXPECT_EQ(std::tie(game.estrela, game.xp, game.pontos), std::tuple(stars, left, 0));
    }
    EXPECT_TRUE(https.requests.empty());
    // The page stays for 299 ticks and closes on the 300th.
    tick(299);
    EXPECT_TRUE(clip("perfil").isOn("pontoss"));
    tick();
    EXPECT_EQ(clip("perfil").page(), 1);
}

TEST_F(ProfilePage, TheSecondStarIsSavedUploadedAndEarnsItsAchievement) {
    settings.accountServer = "https://example.com";
    game.logado = 2;
    game.usuario = "caio@example.com";
    game.estrela = 1;
    game.xp = 490;
    game.pontos = 10;
    revisit();
    EXPECT_EQ(https.requests.size(), 1u);
    // The 10 points went into the sum of 500; these 25 are new ones, earned with the achievement
    // after that sum was made.
    EXPECT_EQ(game.pontos, 25);
    game.carregar();
    EXPECT_EQ(std::pair(game.estrela, game.c[16]), std::pair(2, 2));
}

}  // namespace
}  // namespace vorlane
