/*
 * Covers the screens around the game itself: options, links, achievements, help, tips and the star
 * counter. Tests set palco() or the link settings first, open a screen and then compare its pages
 * and texts. Sound and opened addresses are recorded by the audio and browser objects, which stand
 * in for real playback and a real browser. Where timing or chance matters, ticks are counted
 * exactly and the random draws are scripted.
 */
#include "support/game_test.h"

namespace vorlane {
namespace {

class SideScreens : public GameTest {
protected:
    void giveEveryLink() {
        // Each address becomes the link's own name, so the list of opened addresses tells which
        // link was used.
        for (auto& [name, address] : settings.links) address = name;
    }

    void drag(Point from, double distance) {
        press(from);
        move({from.x, from.y + distance});
        release();
        // Tips that last seven seconds take 210 ticks, so this waits one and a half seconds before
        // the list is used again.
        tick(45);
    }
};

TEST_F(SideScreens, TheSwitchesActAtOnceAndAreStoredOnTheWayBack) {
    show("opcoes");
    EXPECT_EQ(audio.tune, "menumusica");
    tap("btLigarSom");
    EXPECT_EQ(audio.tune, "");
    // Two taps switch the music off and on again, which brings the tune back although the sound
    // switch stays on page 2.
    tap("btLigarMusica");
    tap("btLigarMusica");
    EXPECT_EQ(audio.tune, "menumusica");
    tap("btRomance");
    EXPECT_EQ(std::tuple(clip("btLigarSom").page(), clip("btLigarMusica").page(), clip("btRomance").page()),
              std::tuple(2, 1, 2));
    // This leads to another screen, so the way back to the menu doesn't start from the options,
    // and the switches must still be stored.
    tap("btuniverso");
    tap("btjogar");
    EXPECT_EQ(std::tie(screen(), audio.tune), std::tuple("inicial", "menumusica"));
    restart();
    EXPECT_EQ(std::tie(palco().som, palco().musica, palco().fanfic), std::tuple(2, 1, 2));
}

TEST_F(SideScreens, TheReportListsTheSeasonsState) {
    palco().jogadores = {"Ana", "Beni"};
    // The index is the number in the report: entry 2 appears after "BERLINDA 2", while 1 and 3
    // keep the word for nobody.
    palco().berlinda[2] = "Caio";
    palco().dinamica = 2;
    palco().edicao = 3;
    show("opcoes");
    tap("relatoriojogo");
    EXPECT_EQ(
        text("relato.texto"),
        "SEMANA 0 JOGADORES Ana,Beni REI: Ninguém ETAPA: 1 BERLINDA1 Ninguém BERLINDA 2 Caio BERLINDA3 "
        "Ninguém"
        " NCALA 0 ALIANÇA Ninguém ALIANÇA2 Ninguém ALIANÇA3 Ninguém PRÍNCIPE Ninguém DINÂMICA 2 EDIÇÃO 3");
    tap("relato.btContinuar");
    EXPECT_TRUE(canTap("btjogar"));
}

TEST_F(SideScreens, ALinkWithoutAnAddressIsDisabledAndAPromotionHidden) {
    for (auto& [name, address] : settings.links) address.clear();
    show("universo");
    EXPECT_FALSE(node("btyoutube").enabled());
    EXPECT_FALSE(node("anuncios.bt").visible());
    show("inicial");
    tap("telinha");
    EXPECT_FALSE(canTap("eventomsg.btjogar"));
    go("meulogin", "cadastro");
    EXPECT_FALSE(node("meulogin.btpolitica").enabled());
}

TEST_F(SideScreens, EachLinkOpensItsOwnAddressAndTheMusicPlaysOn) {
    giveEveryLink();
    show("opcoes");
    for (const char* button :
         {"btAvaliar", "btMais", "btuniverso", "instagrambt", "instagrambt2", "btyoutube"})
        tap(button);
    // The advert changes within the 150 ticks between taps. Six different addresses come up, so
    // the seventh turn shows app_1 again.
    for (int turn = 0; turn < 7; ++turn) {
        tap("anuncios.bt");
        tick(150);
    }
    go("meulogin", "cadastro");
    tap("meulogin.btpolitica");
    // Six buttons give five addresses, because btuniverso opens the screen that holds the buttons
    // after it. The privacy page is a path added to the maker_site address.
    EXPECT_EQ(browser.opened, (Names{"game_store", "app_list", "game_photos", "maker_photos", "maker_channel",
                                     "app_1", "app_2", "app_3", "second_channel", "game_store", "app_4",
                                     "app_1", "maker_site/politica-de-privacidade/"}));
    EXPECT_EQ(audio.tune, "menumusica");
}

TEST_F(SideScreens, TheAchievementsShowBadgesCountsAndTheShare) {
    palco().coroado = 50;
    palco().engajamento = 7;
    // Completion goes by the value 2 in c, not by the counters: coroado reads 50/50, yet its badge
    // stays hidden. One of 31 achievements is 3.2%, shown as 3%.
    palco().c[2] = 2;
    show("marcos");
    EXPECT_EQ(text("porcentagem"), "3% Concluído");
    EXPECT_EQ(text("lista.t8"), "50/50");
    EXPECT_EQ(text("lista.t30"), "7/50");
    EXPECT_TRUE(node("lista.balao2").showing());
    EXPECT_FALSE(node("lista.t2").showing() || node("lista.balao8").showing());
    for (int swipe = 0; swipe < 8; ++swipe) drag({400, 380}, -300);
    EXPECT_TRUE(node("lista").bounds().contains(node("lista.balao31").bounds().centre()));

    tap("btmenu");
    // Thirty of 31 make 96.8%, and the fraction is cut off rather than rounded up. The screen is
    // left and opened again so that it counts anew.
    for (int number = 1; number <= 30; ++number) palco().c[number] = 2;
    tap("btMarcos");
    EXPECT_EQ(text("porcentagem"), "96% Concluído");
}

TEST_F(SideScreens, EveryHelpTopicCanBeScrolledToAndRead) {
    show("ajuda");
    for (int topic = 1; topic <= 46; ++topic) {
        const std::string button = "listaajuda." + (topic == 42 ? "btnamoro" : "bt" + std::to_string(topic));
        // When a button is out of reach, one drag has to bring it in. The drag begins on the list
        // itself, so the page must still be that of the topic before.
        if (!canTap(button)) {
            drag({140, 300}, -200);
            EXPECT_EQ(clip("textoajuda").page(), topic - 1) << "scrolling is no tap";
        }
        tap(button);
        EXPECT_EQ(clip("textoajuda").page(), topic);
        EXPECT_EQ(text("textoajuda.folha.titulo"), text(button));
        EXPECT_EQ(blemishes(), Names{});
    }
}

// Every other ribbon is written in capitals; these take their words from texts written in sentence case.
TEST_F(SideScreens, RibbonsShowTheirWordsInCapitals) {
    show("ajuda");
    EXPECT_EQ(node("textoajuda.folha.titulo").shownText(), "O QUE É O VORLANE");
    show("selecao");
    EXPECT_EQ(node("ajuda.folha.titulo").shownText(), "BOAS-VINDAS AO VORLANE!");
    show("episodio1");
    EXPECT_EQ(node("titulo").shownText(), "A ENTREGA");
}

TEST_F(SideScreens, ATipStaysSevenSecondsAndTheNextIsDrawn) {
    show("ajuda");
    // Tip 30 lasts through tick 209 and 4 replaces it at 210. The second 4 repeats the tip on
    // show, so nothing changes at tick 420, and 1 follows just 30 ticks later instead of after
    // another 210.
    palco().random.script({30, 4, 4, 1});
    tap("btdicas");
    for (const auto& [ticks, tip] : {std::pair(209, 30), {1, 4}, {210, 4}, {30, 1}}) {
        tick(ticks);
        EXPECT_EQ(clip("dicas").page(), tip);
    }
    tap("btjogar");
    EXPECT_EQ(screen(), "inicial");
}

// The next tip is known as soon as one shows, and its scene waits unseen, so that its drawings are painted
// before it shows rather than in the frame that shows it.
TEST_F(SideScreens, TheNextTipsSceneWaitsUnseen) {
    show("ajuda");
    palco().random.script({30, 4, 1});
    tap("btdicas");
    // Collects the sources of the three drawings in a leaf's scene: "folha" is the one on show and
    // "seguinte" the one waiting. A part that isn't a drawing throws.
    const auto scene = [&](const std::string& leaf) {
        Names drawings;
        for (const char* part : {"lugar", "retrato", "objeto"})
            drawings.push_back(
                std::get<Drawing>(node("dicas." + leaf + ".cena." + part).appearance().look).source);
        return drawings;
    };
    for (const int tip : {4, 1}) {
        // Read before the change, so that the waiting scene can be compared with the one shown 210
        // ticks later.
        const Names next = scene("seguinte");
        EXPECT_FALSE(node("dicas.seguinte").visible());
        tick(210);
        EXPECT_EQ(clip("dicas").page(), tip);
        EXPECT_EQ(scene("folha"), next);
    }
}

TEST_F(SideScreens, TheStarCounterCelebratesAnUnlockThenHides) {
    palco().c[20] = palco().tutorial = 2;
    palco().estrela = 3;
    show("selecao");
    // Sounds from opening the screen are dropped, so the final list holds what the celebration
    // alone played.
    audio.played.clear();
    // The stars fall from 3 to 1 after the screen has opened, so the panel must read the count as
    // it appears.
    palco().estrela = 1;
    run([this] { clip("aviso").show().asClip()->play(2); });
    EXPECT_EQ(text("aviso.texto"), "1");
    tick(300);
    EXPECT_FALSE(node("aviso").visible());
    EXPECT_EQ(audio.played, Names{"vitoria_arcade"});
}

}  // namespace
}  // namespace vorlane
