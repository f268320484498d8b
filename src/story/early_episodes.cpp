// What the player does in episodes 1 to 7 besides reading and choosing.

#include "story/episode.h"

namespace vorlane {

/// The first note is unrolled.
class Episodio1 : public Episode {
public:
    explicit Episodio1(Palco& root) : Episode(root, 1) {}

private:
    void setUpInteractions() override { onPick(95, {"bt"}); }
};

/// The penalty, in three taps, and the vote that sends Mirelda down.
class Episodio2 : public Episode {
public:
    explicit Episodio2(Palco& root) : Episode(root, 2) {}

private:
    void setUpInteractions() override {
        onInteraction(22, [this] {
            Clip& kick = clip("mcchute");
            kick.onTap([&kick] { kick.next(); });
            kick.onPage(4, [this] { next(); });
        });
        onVote(118, {"bot1", "bot2"}, "bot1", votos);
        onTally(120, votos);
    }

    int votos = 16;
};

/// A vote that the house has already settled.
class Episodio3 : public Episode {
public:
    explicit Episodio3(Palco& root) : Episode(root, 3) {}

private:
    void setUpInteractions() override { onPick(95, {"bot1", "bot2", "bot3"}); }
};

/// The vote that sends Adamastor down.
class Episodio4 : public Episode {
public:
    explicit Episodio4(Palco& root) : Episode(root, 4) {}

private:
    void setUpInteractions() override {
        onVote(90, {"botao1", "botao2", "botao3"}, "botao2", votos);
        onTally(91, votos);
    }

    int votos = 5;
};

/// Choices alone.
class Episodio5 : public Episode {
public:
    explicit Episodio5(Palco& root) : Episode(root, 5) {}
};

/// The van, the royal cards and the safe, whose right password skips Karen's help.
class Episodio6 : public Episode {
public:
    explicit Episodio6(Palco& root) : Episode(root, 6) {}

private:
    void setUpInteractions() override {
        onChallenge(24, "bot", 10);
        onPick(57, {"ca1", "ca2", "ca3"});
        onInteraction(97, [this] {
            for (const char* wrong : {"op1", "op2", "op3"}) onTap(wrong, [this] { next(); });
            onTap("op4", [this] { go(99); });
        });
    }
};

/// Teca picks who speaks for her.
class Episodio7 : public Episode {
public:
    explicit Episodio7(Palco& root) : Episode(root, 7) {}

private:
    void setUpInteractions() override { onPick(56, {"icone1", "icone2", "icone3"}); }
};

template Maker make<Episodio1>;
template Maker make<Episodio2>;
template Maker make<Episodio3>;
template Maker make<Episodio4>;
template Maker make<Episodio5>;
template Maker make<Episodio6>;
template Maker make<Episodio7>;

}  // namespace vorlane
