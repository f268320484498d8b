#include "core/card.h"

#include <algorithm>

#include "core/cast.h"
#include "core/view.h"

namespace vorlane {

/// The relation badge. A share keeps all its digits: the whole part is set large and the rest small.
class Badge : public Clip {
public:
    std::string porcentagem = "0";

private:
    void setUp() override {
        onPage(1, [this] { porcentagem = "0"; });
        onPage(5, [this] {
            const auto point = porcentagem.find('.');
            const bool whole = point == porcentagem.npos;
            child("texto").setText(porcentagem).setVisible(whole);
            child("fracao").setVisible(!whole);
            if (whole) return;
            child("fracao.inteiro").setText(porcentagem.substr(0, point));
            // Two even lines, so that the last digits are not read as a share of their own.
            std::string rest = porcentagem.substr(point);
            if (rest.size() > 9) rest.insert(rest.size() / 2 + 1, "\n");
            child("fracao.resto").setText(rest);
        });
    }
};

Status statusOf(const Palco& palco, const std::string& name, const Relations& order) {
    Status status = Status::none;
    if (!isSomeone(name)) return status;
    for (Relation relation : order) {
        const bool rivalShows =
            relation == Relation::rival || (relation == Relation::rivalFromWeek2 && palco.semana > 1);
        if (relation == Relation::player && name == palco.jogador) status = Status::player;
        if (relation == Relation::ally && palco.ealiado(name)) status = Status::ally;
        if (rivalShows && name == palco.rival) status = Status::rival;
        if (relation == Relation::romance && name == palco.romance) status = Status::romance;
    }
    return status;
}

void Card::setUp() {
    // Page 1 is the blank, and the last stands for everyone who is not a character.
    setPageCount(static_cast<int>(allCharacters().size()) + 2);
    showMember(element()["who"]);
}

Card& Card::showMember(const std::string& name) {
    const bool someone = isSomeone(name);
    nome_ = someone ? name : kNinguem;
    // Names come from saves too: one without a portrait shows the blank, and none may lead out of the folder.
    const bool drawn = nome_.find('/') == nome_.npos && !drawingSize("portraits/" + nome_).empty();
    child("retrato").setDrawing("portraits/" + (drawn ? nome_ : kNinguem));
    if (Node* label = find("texto")) label->setText(someone ? shownName(name) : "");
    const auto index = std::ranges::find(allCharacters(), name) - allCharacters().begin();
    Clip::go(someone ? static_cast<int>(index) + 2 : 1);
    return *this;
}

Card& Card::showMember(const std::string& name, const Relations& order) {
    return showMember(name).badge(statusOf(palco_, name, order));
}

void Card::go(const Page& page) {
    if (!page.named) Clip::go(page);
    showMember(page.named ? page.label : nameAt(allCharacters(), this->page() - 2));
}

Card& Card::mark(Mark mark) {
    clip("icone").go(static_cast<int>(mark));
    child("retrato").setGrey(mark == Mark::out);
    return *this;
}

Card& Card::badge(Status status) {
    clip("status").go(static_cast<int>(status));
    return *this;
}

Card& Card::share(const std::string& porcentagem) {
    badge(Status::none);
    get<Badge>("status").porcentagem = porcentagem;
    return badge(Status::share);
}

template Maker make<Badge>;
template Maker make<Card>;

}  // namespace vorlane
