/*
 * Drives the panels that open over the main menu: the shop, the warning before a new season, the
 * dynamics, the ruby meter, the greetings and the news. Tests begin in a running season, set game
 * state directly and then act through taps. Purchases and rewards are read back with stored() from
 * the saved record, so a change made in memory but not saved fails. Tests that depend on the date
 * go through launchOn(), which starts the game again on that day.
 */
#include "support/game_test.h"

namespace vorlane {
namespace {

class MenuPanels : public GameTest {
protected:
    MenuPanels() {
        midSeason();
        show("inicial");
    }

    // Numbers are kept as doubles in the record. A missing key or a value of another type throws,
    // so it can't pass for a zero.
    int stored(const std::string& key) { return std::get<double>(memory.records["vorlanejogo2"].at(key)); }

    // The date is set before the restart, so that the new run sees it from its start.
    void launchOn(Date date) {
        clock.date = date;
        restart();
        tickUntil([this] { return screen() == "inicial"; });
    }
};

TEST_F(MenuPanels, AnUpgradeIsSoldOnceAtThePriceOnItsButton) {
    const std::pair<const char*, int> upgrades[] = {
        {"dsimulado", 5}, {"vida", 3}, {"dver", 2}, {"dbotao", 2}, {"trebotao", 3}};
    tap("btLoja");
    for (int n = 1; const auto& [flag, price] : upgrades) {
        const std::string button = "loja.bt" + std::to_string(n++);
        EXPECT_EQ(text(button), std::to_string(price));
        // One star short, the tap sets off the explosion and the flag stays at 1. At the exact
        // price the flag becomes 2 and no star is left: for dsimulado, 4 stars and then 5.
        palco().estrela = price - 1;
        tap(button);
        EXPECT_TRUE(clip("loja.explosao").playing());
        EXPECT_EQ(stored(flag), 1);
        palco().estrela = price;
        tap(button);
        EXPECT_EQ(std::tuple(stored(flag), stored("estrela"), text("loja.estrelatexto")),
                  std::tuple(2, 0, "0"));
        EXPECT_FALSE(canTap(button));
        tick(20);
    }
    palco().vida = 3;
    tap("loja.fecharbt");
    tap("btLoja");
    EXPECT_FALSE(canTap("loja.bt2")) << "a spent extra life is still owned";
}

TEST_F(MenuPanels, PowerUpsAreSoldWhileTheMoneyLasts) {
    palco().cache = 450;
    tap("btLoja");
    tap("loja.btconsumiveis");
    // The first three taps use up the 450, so the last one finds nothing to spend and loja1 stays
    // at 1.
    for (const char* button : {"loja.btloja1", "loja.btloja2", "loja.btloja2", "loja.btloja1"}) tap(button);
    EXPECT_EQ(std::tuple(stored("loja1"), stored("loja2"), stored("cache")), std::tuple(1, 2, 0));
    EXPECT_EQ(text("loja.texto2"), "2");
}

TEST_F(MenuPanels, ANewSeasonErasesTheOldOneButNoUnsavedProgress) {
    tap("novabt");
    EXPECT_EQ(text("aviso.te"), "VOCÊ AINDA ESTÁ NA DISPUTA");
    tap("aviso.btcontinuar");
    EXPECT_EQ(palco().semana, 6);
    // No save follows this, so 333 outlasts the restart only if starting the new season stores it.
    palco().xp = 333;
    tap("novabt");
    tap("aviso.btnovatemporada");
    EXPECT_EQ(screen(), "modos");
    restart();
    EXPECT_EQ(std::tie(palco().semana, palco().xp), std::tuple(0, 333));
}

TEST_F(MenuPanels, TheDynamicsReadThroughToAClosingButton) {
    tap("btdinamica");
    // Ten taps lead from page 3 to page 13, and page 6 is the one on the way that can't be closed.
    for (int page = 3; page < 13; ++page) {
        EXPECT_EQ(canTap("aviso.btfechar"), page != 6);
        tapToContinue();
    }
    tap(Point{400, 440});
    tap(Point{400, 440});
    EXPECT_EQ(clip("aviso").page(), 13) << "the ruby meter must not follow";
    tap("aviso.btfechar");
    EXPECT_EQ(clip("aviso").page(), 1);
}

TEST_F(MenuPanels, TheRubyMeterPaysEachFullJarOnceAlsoAcrossARestart) {
    // A jar holds 200 and pays 2: 150 pays nothing, 200 pays 2 and leaves 0, and 450 takes two
    // presses, pays 4 and leaves 50.
    for (const auto& [banked, presses] : {std::pair(150, 1), {200, 1}, {450, 2}}) {
        palco().temrubis = banked;
        palco().presente2 = 0;
        palco().premioharmonia = 2;
        palco().salvar();
        launchOn(clock.date);
        // Launching again before any press shows that a waiting reward is neither lost nor paid by
        // the first launch.
        launchOn(clock.date);
        EXPECT_EQ(text("aviso.texto"), std::to_string(banked) + "/200");
        EXPECT_EQ(text("aviso.texto2").empty(), banked < 200);
        for (int press = 0; press < presses; ++press) tap("aviso.btcontinuar");
        EXPECT_EQ(clip("aviso").page(), 1);
        EXPECT_EQ(std::tuple(stored("presente2"), stored("temrubis"), stored("premioharmonia")),
                  std::tuple(banked / 200 * 2, banked % 200, 1));
    }
}

TEST_F(MenuPanels, EachDaysGreetingAndEachNewsTabCloses) {
    for (const auto& [weekday, close] : {std::pair(0, "fecharbt"), {1, "fa"}, {3, "fecharbt"}}) {
        launchOn({weekday, 5, 16});
        tap(std::string("eventomsg.") + close);
        EXPECT_EQ(clip("eventomsg").page(), 1);
    }
    for (int tab = 1; tab <= 3; ++tab) {
        tap("telinha");
        tap("eventomsg.aba" + std::to_string(tab));
        // Page 1 is the closed panel; the tabs show pages 5, 6 and 7.
        EXPECT_EQ(clip("eventomsg").page(), 4 + tab);
        tap("eventomsg.fecharbt");
    }
}

TEST_F(MenuPanels, ThePrankPlaysToItsEndOnceForGood) {
    launchOn({2, 3, 1});
    tapToContinue();
    tap("eventomsg.bt2");
    tapToContinue();
    EXPECT_EQ(clip("eventomsg").page(), 1);
    // The same date comes round again, so the panel stays closed only if the first showing was
    // stored.
    launchOn({2, 3, 1});
    EXPECT_EQ(clip("eventomsg").page(), 1);
}

}  // namespace
}  // namespace vorlane
