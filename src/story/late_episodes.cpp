// What the player does in episodes 8 to 13 besides reading and choosing.

#include "story/episode.h"

namespace vorlane {

/// Ten flips of Morte's coin, a page that only silence earns, and the secret vote.
class Episodio8 : public Episode {
public:
    explicit Episodio8(Palco& root) : Episode(root, 8) {}

private:
    void setUpInteractions() override {
        onInteraction(27, [this] {
            onTap("btgirar", [this] { girarmoeda(); });
            clip("moeda").onPage(18, [this] { land(); });
        });
        onPage(45, [this] { esc == 3 ? playPage() : next(); });
        onPick(74, {"icone1", "icone2"});
    }

    void girarmoeda() {
        ++pontos;
        child("btgirar").hide();
        clip("moeda").play(2);
    }

    void land() {
        clip("moeda").stop();
        if (pontos > 9) return next();
        setText("coroas", pontos).animate("bump");
        child("btgirar").show();
    }

    int pontos = 0;  ///< The flips made.
};

/// The chase, and the vote that sends Armando down.
class Episodio9 : public Episode {
public:
    explicit Episodio9(Palco& root) : Episode(root, 9, "texto2") {}

private:
    void setUpInteractions() override {
        onPick(38, {"btcorrer"});
        onVote(89, {"icone1", "icone2", "icone3"}, "icone1", votoar);
        onTally(90, votoar);
    }

    int votoar = 3;
};

/// The popcorn, and the vote that sends Itinho down.
class Episodio10 : public Episode {
public:
    explicit Episodio10(Palco& root) : Episode(root, 10, "texto2") {}

private:
    void setUpInteractions() override {
        onChallenge(44, "btcomerpipoca", 11);
        onVote(100, {"icones1", "icones2", "icones3"}, "icones3", votoitinho);
        onPage(101, [this] {
            playPage();
            if (votoitinho > 0) sayTally(5);
        });
    }

    int votoitinho = 0;
};

/// The placard that holds up Teca's answer through a whole scene, and Rodrigo's keepsakes.
class Episodio11 : public Episode {
public:
    explicit Episodio11(Palco& root) : Episode(root, 11) {}

private:
    void setUpInteractions() override {
        onPages(41, 57, [this] {
            playPage();
            clip("cartela").go(esc);
        });
        onPick(97, {"icone1", "icone2"});
    }
};

/// The rope.
class Episodio12 : public Episode {
public:
    explicit Episodio12(Palco& root) : Episode(root, 12) {}

private:
    void setUpInteractions() override { onChallenge(71, "btresistir", 21); }
};

/// Vó Tetê's quiz, asked until it is answered right.
class Episodio13 : public Episode {
public:
    explicit Episodio13(Palco& root) : Episode(root, 13) {}

private:
    void setUpInteractions() override {
        onInteraction(29, [this] {
            for (const char* wrong : {"botao1", "botao3"})
                onTap(wrong, [this] { clip("dialogo").replay(2); });
            onTap("botao2", [this] { next(); });
        });
    }
};

template Maker make<Episodio8>;
template Maker make<Episodio9>;
template Maker make<Episodio10>;
template Maker make<Episodio11>;
template Maker make<Episodio12>;
template Maker make<Episodio13>;

}  // namespace vorlane
