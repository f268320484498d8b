/*
 * Closes one week and opens the next. Opening the screen clears the weekly marks, pays the player
 * and lists the celebrations that apply; choosing one leads to closeWeek, which advances the
 * season and saves. The "continua" clip then plays to its last page, where leave picks the next
 * screen. With hafonso above 1 there is no choice, and the week closes straight away.
 */
#include "core/view.h"
#include "season/missions.h"
#include "season/public_reaction.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The video that closes the week: it pays the player, who celebrates one thing before the camera. The pay is
/// not saved until then, so a restart replaces the pay rather than adding to it.
class WeeklyVideo : public View {
    using View::View;

    /// The pages of the balloon.
    enum Speech { alliance = 1, staying, followers, reign, fanDay, romance, noFollowers };

    void setUp() override {
        clearWeeklyMarks();
        const bool lesson = palco.tutorial == 5;
        if (lesson) clip("ajuda").go(15);
        palco.keepMusic(sounds::musicamenu);
        card("imagem").showMember(palco.jogador);
        setText("seguidorestexto", centenar(palco.seguidores));

        Clip& continua = clip("continua");
        continua.onPage(continua.pageCount(), [this] { leave(); });
        if (palco.hafonso > 1) {
            // Pays first because pay also adds followers and writes their message. The two lines
            // after it override both, so the player keeps the rubies and the cache but ends with
            // no followers.
            pay();
            setText("texto", "VOCÊ NÃO GANHOU SEGUIDORES!");
            palco.seguidores = 0;
            return closeWeek(noFollowers);
        }
        // The lesson ends with a save, which must not hold the pay of a week still open.
        lesson ? clip("ajuda").onPage(1, [this] { pay(); }) : pay();
        offer("btcomemorar", true, [this] { celebrate(staying, "sua permanência"); });
        offer("btseguidores", true, [this] { celebrate(followers, "seus seguidores"); });
        offer("btalianca", isSomeone(palco.alianca), [this] { celebrate(alliance, "sua aliança"); });
        offer("btreinado", palco.isPlayer(palco.rei), [this] { celebrate(reign, "seu reinado"); });
        offer("btromance", palco.nuromance == 2, [this] { celebrate(romance, "seu namoro"); });
        offer("btfa", palco.diadofa == 2, [this] { fabr(); });
    }

    void clearWeeklyMarks() {
        if (palco.mododestino == 3) palco.mododestino = 2;
        palco.mutirao = 1;
        palco.merk = palco.escolhamutirao = palco.feztarefa = 0;
    }

    // Has to run before closeWeek raises semana, because one member's bonus depends on the week
    // being closed: in week 4 with the fan day, 50 + 40 = 90. The eight follower amounts are
    // equally likely, and draw counts from 1, hence the -1.
    void pay() {
        static constexpr int kFollowerDraws[] = {40000, 1400, 1500, 1000, 5000, 155000, 25000, 15000};
        palco.rubi += 5;
        palco.cache += palco.diadofa == 2 ? 50 : 25;
        if (palco.jogador == "Lenny") palco.cache += 10 * palco.semana;
        setText("texto2", palco.cache);
        gainFollowers(kFollowerDraws[palco.random.draw(8) - 1]);
    }

    void gainFollowers(int count) {
        palco.seguidores += count;
        setText("texto", "VOCÊ GANHOU +" + std::to_string(count) + " SEGUIDORES");
    }

    /// Lists a celebration's button under those offered so far.
    void offer(const char* button, bool offered, Action action) {
        if (!offered) return;
        Node& node = onTap(button, std::move(action)).show();
        // Moves the button down one pitch for every button already listed, so the third one
        // offered drops by two. Choices that do not apply leave no gap.
        node.setY(node.y() + buttons_.size() * node.element().number("pitch"));
        buttons_.push_back(&node);
    }

    void celebrate(Speech speech, const std::string& subject) {
        judgeInPublic(palco, kDislikedOnOne, "que você comemorou " + subject + " no Vídeo Semanal");
        closeWeek(speech);
    }

    // The fan day is liked without a public verdict being drawn, and its 20000 followers come on
    // top of the week's pay.
    void fabr() {
        gainFollowers(20000);
        logAttitude(palco, "Público gostou que você Comemorou o Dia do Fã no Vídeo Semanal");
        closeWeek(fanDay);
    }

    // Comes after the pay and the celebration's effects, so the final save holds them together
    // with the new week and stage. Saving any earlier could store a paid week that is still open.
    void closeWeek(Speech speech) {
        for (Node* button : buttons_) button->hide();
        clip("balao").go(speech);
        clip("continua").play(2);
        setText("seguidorestexto", centenar(palco.seguidores)).animate("bump");
        for (const char* reward : {"texto", "texto2", "balao"}) child(reward).show();
        child("curtidas").setVisible(speech != noFollowers);

        palco.etapa = Etapa::provaDoRei;
        ++palco.semana;
        checarParceria(palco);
        palco.effect(sounds::bolha);
        palco.effect(sounds::palmas);
        reviewFollows() ? saveAsReviewed(palco) : palco.salvar();
    }

    // Decides both how the week is saved and where leave goes, so the two cannot disagree.
    bool reviewFollows() const { return palco.modovoto >= 2; }

    void leave() {
        if (reviewFollows()) return palco.show("resultadopc");
        queueTalk(palco);
        palco.show("historia");
    }

    std::vector<Node*> buttons_;
};

template Maker make<WeeklyVideo>;

}  // namespace vorlane
