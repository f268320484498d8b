#include "core/cast.h"
#include "core/view.h"
#include "platform/strings.h"
#include "season/affinity.h"
#include "social/relations.h"

namespace vorlane {
namespace {

/// A way of reacting to a "talk": the mission that it counts for, and what the public may say of it.
struct TalkReaction {
    int mission;
    PublicVerdict verdict;
};

constexpr TalkReaction kLike{8, {"Público não gostou que você aprovou ", "Público gostou que você aprovou "}};
constexpr TalkReaction kDislike{
    9, {"Público não gostou que você reprovou ", "Público gostou que você reprovou "}};
constexpr TalkReaction kLaugh{10, {"Público não gostou que você riu de ", "Público gostou que você riu de "}};

}  // namespace

/// The notification panel `nota`. It shows the head of the queue on the page of its kind until the queue is
/// empty. Most kinds are a member's message; "talk" is a scene to which the player may react.
class NotificationPanel : public View {
    using View::View;

    void setUp() override {
        onPage("passar", [this] { passar(); });
        onPage("talk", [this] { showTalk(); });
        for (const Element& kind : texts("social/notifications").children)
            onPage(kind["name"], [this, &kind] { showMessage(kind); });
    }

    void passar() {
        // A kind without a page could never be dismissed.
        while (!palco.notificacao.empty() && !isKind(palco.notificacao.front())) dropHead();
        if (palco.notificacao.empty()) return go(1);
        palco.effect(sounds::bolha);
        go(palco.notificacao.front());
    }

    bool isKind(const std::string& label) const { return label != "passar" && numberOf(label); }
    std::string sender() const { return nameAt(palco.notificou, 0); }

    void dropHead() {
        for (Names* queue : {&palco.notificacao, &palco.notificou}) {
            if (!queue->empty()) queue->erase(queue->begin());
        }
    }

    void okey() {
        dropHead();
        go("passar");
        palco.salvar();
    }

    const Element& drawFrom(const Element& list) {
        return list.children.at(palco.random.draw(static_cast<int>(list.children.size())) - 1);
    }

    void showMessage(const Element& kind) {
        const std::string& line = kind.children.size() > 1 ? drawFrom(kind).text : kind.children.at(0).text;
        setText("texto", replaced(line, "{jogador}", shownName(palco.jogador)));
        onTap("btok", [this] { okey(); });
        if (isOn("trapaca")) return;

        card("imagem").showMember(sender());
        if (isOn("rival")) setText("rivaltexto", shownName(sender()) + " DECLAROU RIVALIDADE");
        if (isOn("parabens") && palco.usoucarta) setText("texto", "TRAPACEANDO, ATÉ EU CONSEGUIRIA...");
        if (isOn("quebrou")) palco.conquistar(14);
        if (isOn("tarefa")) {
            upsetHouse(palco, 1);
            clip("medidor").go(palco.harmonia);
        }
    }

    /// Picks who acts, never the player, and the third member, who may be the player.
    void castTalk() {
        Names personagens = palco.random.shuffled(palco.jogadores);
        personagem = sender();
        // The third name stands in, or else the fourth; a short cast offers whoever it has.
        for (int index : {2, 3, 0, 1}) {
            if (palco.isPlayer(personagem) || !isSomeone(personagem)) personagem = nameAt(personagens, index);
        }
        removeName(personagens, personagem);
        terceiro = personagens.empty() ? palco.jogador : personagens.front();
    }

    void showTalk() {
        castTalk();
        if (palco.isPlayer(personagem) || !isSomeone(personagem)) return okey();

        const Element& scene = drawFrom(texts("social/talk_scenes"));
        brabo = scene["hostile"] == "other" && !palco.isPlayer(terceiro);
        setText("texto", shownName(personagem) + " " + replaced(scene.text, "{other}", shownName(terceiro)));
        setText("ato", scene["icon"]);
        const Relations badges = {Relation::ally, Relation::rival, Relation::romance, Relation::player};
        card("imagem").showMember(personagem, badges);
        card("outro").showMember(scene.text.find("{other}") == std::string::npos ? palco.jogador : terceiro,
                                 badges);
        child("outro").setVisible(!scene.flag("alone"));
        lineUp(*this, {"imagem", "ato", "outro"}, 0, child("outro").x() - child("ato").x());
        clip("cenario").go(palco.random.draw(4));

        // The Monsenhor takes no sides.
        const bool aloof = palco.jogador == "Monsenhor";
        onTap("btgostei", [this] { gostei(); }).setVisible(!aloof && scene["hostile"] != "player");
        onTap("btnaogostei", [this] { react(kDislike, false); }).setVisible(!aloof);
        onTap("btrir", [this] { rir(); }).setVisible(!aloof);
        onTap("btok", [this] { okey(); }).setVisible(!aloof);
        onTap("btdeixa", [this] { rir(); }).setVisible(aloof);
    }

    void gostei() {
        if (brabo && palco.random.oneIn(2)) step(terceiro, false);
        react(kLike, true);
    }

    void rir() { react(kLaugh, !palco.random.oneIn(2)); }

    void react(const TalkReaction& reaction, bool pleasesActor) {
        if (palco.missao == reaction.mission) ++palco.varmissao;
        judgeInPublic(palco, reaction.verdict, personagem);
        step(personagem, pleasesActor);
        okey();
    }

    void step(const std::string& member, bool good) {
        palco.contexto = "falou";
        keepingHubCurrent(palco, [&] { good ? goodStep(palco, member) : badStep(palco, member); });
    }

    std::string personagem;  ///< Who acts in the talk.
    std::string terceiro;    ///< The third member whom it may name.
    bool brabo = false;      ///< The act is hostile to a third member other than the player.
};

template Maker make<NotificationPanel>;

}  // namespace vorlane
