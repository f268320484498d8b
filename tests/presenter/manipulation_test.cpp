/*
 * Exercises the manipulation buttons m1 to m5 and the cast tabs through the Studio fixture. A test
 * puts a house of a given size on air, edits the public state of Palco directly, taps, and then
 * compares texts, portraits, lists and the stage queue. State carries over from one manipulation
 * to the next within a test, so points, log entries and members add up in the order of the taps.
 * The numbers passed along with a manipulation select its outcome.
 */
#include "studio.h"

namespace vorlane {
namespace {

using Manipulations = Studio;

TEST_F(Manipulations, EachCostsItsPriceAndIsRefusedWithItsReason) {
    const struct {
        const char* button;
        int price;
    } keys[] = {{"m1", 4}, {"m2", 5}, {"m3", 2}, {"m4", 3}, {"m5", 5}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.button);
        onAir(3);
        // The return, m5, needs someone who is out; without this entry it would be refused for
        // lack of members.
        palco().a_eliminados = {"Beni"};
        const std::string path = std::string("abrirelenco.") + key.button;
        // One point short comes first, then the exact price. For m1, 3 points are refused and 4
        // are accepted.
        palco().a_pontos = key.price - 1;
        manipulate(key.button);
        EXPECT_EQ(text("abrirelenco.texto"), "NÃO HÁ PONTOS DE MANIPULAÇÃO SUFICIENTES");
        palco().a_pontos = key.price;
        palco().a_finaleira = 1;
        // The panel is still open after the refusal, so the button is tapped on it directly.
        tap(path);
        EXPECT_EQ(text("abrirelenco.texto"), "VOCÊ NÃO PODE MANIPULAR NESTA ETAPA");
        palco().a_finaleira = 0;
        tap(path);
        // The points were set to the exact price before the second refusal, so ending at 0 also
        // shows that this refusal took nothing.
        EXPECT_EQ(palco().a_pontos, 0);
        EXPECT_EQ(palco().a_etapa, (Names{"história", "final"}));
    }
}

TEST_F(Manipulations, ThoseThatLackMembersAreRefusedFreeOfCharge) {
    for (const char* button : {"m1", "m2", "m3", "m5"}) {
        onAir(2);
        // An empty reserve leaves m1 nobody to bring in. The house of two is what stops m2 and m3,
        // and m5 has nobody who is out.
        palco().a_novos.clear();
        manipulate(button);
        EXPECT_EQ(text("abrirelenco.texto"), "NÃO HÁ PARTICIPANTES DISPONÍVEIS") << button;
        EXPECT_EQ(palco().a_pontos, 20);
    }
}

TEST_F(Manipulations, TheSameOneTwiceRunningAppliesTwice) {
    onAir(12);
    manipulate("m1");
    manipulate("m1");
    // First both are expelled, then both are brought back. Kira can be picked because the second
    // m1 let her in.
    for (const char* button : {"m2", "m5"}) {
        for (const std::string name : {"Nick", "Kira"}) {
            manipulate(button);
            tap("indicoap." + name);
            EXPECT_EQ(portrait(1), name);
            EXPECT_FALSE(find("indicoap"));
            // Pays back the price of m2 or m5. The two m1 leave 20 - 8 = 12 points, too few for
            // four manipulations at 5 each.
            palco().a_pontos += 5;
        }
    }
    EXPECT_EQ(palco().a_acontecimentos,
              (Names{"a entrada de Morte", "a entrada de Kira", "a expulsão de Nick", "a expulsão de Kira",
                     "o retorno de Nick", "o retorno de Kira"}));
    // 12 members, plus 2 newcomers, minus 2 expelled, plus 2 returned.
    EXPECT_EQ(secondLine(), "14 participantes restantes");
    EXPECT_TRUE(palco().a_eliminados.empty());
    EXPECT_EQ(palco().a_etapa, (Names{"história", "final"}));
}

// Those who are out are the only ones a return can pick: their cards say they are out, yet look live.
TEST_F(Manipulations, TheCardsOfAReturnAreLiveAndMarkedOut) {
    onAir(12);
    palco().a_eliminados = {"Nick", "Kira"};
    manipulate("m5");
    tick(30);
    for (const char* card : {"indicoap.Nick", "indicoap.Kira"}) {
        // A portrait above this threshold is not drawn in the grey of a disabled control, so the
        // card looks tappable although it bears the mark for being out.
        EXPECT_GT(colourfulness(std::string(card) + ".icon.retrato"), kGreyControl) << card;
        EXPECT_TRUE(node(std::string(card) + ".icon.icone").showing()) << card;
        EXPECT_EQ(clip(std::string(card) + ".icon.icone").page(), static_cast<int>(Mark::outOnOffer)) << card;
    }
}

TEST_F(Manipulations, ExpellingTheKingEndsTheWeekWithoutAVote) {
    onAir(12, {"decisao", "votacao", "final"});
    palco().a_rei = "Nick";
    palco().a_calabouco = {"Beni"};
    manipulate("m2");
    // Someone in the dungeon is not offered for expulsion.
    EXPECT_FALSE(find("indicoap.Beni"));
    tap("indicoap.Nick");
    // With the king gone, the dungeon is let out and the remaining stages, decisao and votacao,
    // are dropped. a_finaleira at 1 then bars further manipulations for the week.
    EXPECT_TRUE(contains(palco().a_jogadores, "Beni"));
    EXPECT_EQ(palco().a_etapa, (Names{"história", "final"}));
    EXPECT_EQ(palco().a_finaleira, 1);
}

TEST_F(Manipulations, TheHeraldCrownsJailsOrShieldsSomeoneOtherThanTheKing) {
    onAir(3);
    palco().a_rei = "Vinícius";
    // With three in the house, a uniform draw that included the king would still pass all six
    // rounds with a chance of (2/3)^6, about 9%. The eight uses of m3 cost 16 of the 20 points.
    for (int round = 0; round < 6; ++round) {
        const std::string dethroned = palco().a_rei;
        manipulate("m3", {1});
        EXPECT_EQ(headline(), palco().a_rei + " GANHOU A COROA REAL!");
        EXPECT_NE(palco().a_rei, dethroned);
    }
    // Outcome 3 shields, and outcome 2 jails, which also takes the member out of the house list.
    manipulate("m3", {3});
    EXPECT_EQ(palco().a_principe, portrait(1));
    manipulate("m3", {2});
    EXPECT_EQ(secondLine(), portrait(1) + " ESTÃO NO CALABOUÇO");
    EXPECT_FALSE(contains(palco().a_jogadores, portrait(1)));
}

TEST_F(Manipulations, UpsetMakesOneMemberQuitAsTheNextWeekStarts) {
    onAir(12, {"final"});
    // Upsets pile up in a_desistir, yet three of them make a single member quit, and the count is
    // back at 0 afterwards.
    manipulate("m4", {1, 1});
    manipulate("m4", {2, 1});
    manipulate("m4", {3, 2});
    advance();
    EXPECT_EQ(headline(), "POR CONTA DOS ACONTECIMENTOS, " + portrait(1) + " DESISTE DO JOGO!");
    EXPECT_EQ(palco().a_eliminados, Names{portrait(1)});
    // The quitting is played ahead of the week, so inicio is still waiting at the front of the
    // queue.
    EXPECT_EQ(palco().a_etapa.front(), "inicio");
    EXPECT_EQ(palco().a_desistir, 0);

    // A visit to the menu calms the house.
    manipulate("m4", {1, 1});
    show("apresentador");
    EXPECT_EQ(palco().a_desistir, 0);
}

TEST_F(Manipulations, TheCastTabsOnlyShowAndCoverTheDesk) {
    onAir(12);
    palco().a_calabouco = {"Beni"};
    palco().a_eliminados = {"Ruth"};
    tap("btveracorte");
    EXPECT_FALSE(canTap("btavancar") || canTap("btmenu"));
    // The same card under m2 would expel Nick; here the tap must change nothing.
    tap("indicoap.Nick");
    EXPECT_TRUE(contains(palco().a_jogadores, "Nick"));
    // The second tab lists the dungeon and the third those who are out; each replaces the cards of
    // the tab before.
    tap("abrirelenco.bt2");
    EXPECT_TRUE(find("indicoap.Beni") && !find("indicoap.Nick"));
    tap("abrirelenco.bt3");
    EXPECT_TRUE(find("indicoap.Ruth") && !find("indicoap.Beni"));
    tap("abrirelenco.btfechar");
    EXPECT_FALSE(find("indicoap"));
}

TEST_F(Manipulations, EveryCellOfACrowdedHouseIsWithinReach) {
    for (int inHouse : {24, 25, 50}) {
        onAir(inHouse);
        manipulate("m2");
        // Starts as null for each house size, so the first cell has nothing to be compared with.
        // Each later cell is checked against the one before it in list order.
        const Node* previous = nullptr;
        for (const std::string& name : palco().a_jogadores) {
            const Node& cell = node("indicoap." + name);
            EXPECT_TRUE(canTap("indicoap." + name)) << name;
            EXPECT_FALSE(previous && cell.overlaps(*previous)) << name;
            previous = &cell;
        }
    }
}

}  // namespace
}  // namespace vorlane
