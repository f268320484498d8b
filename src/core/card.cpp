#include "core/card.h"

#include <algorithm>

#include "core/cast.h"
#include "core/view.h"
#include "platform/fonts.h"
#include "platform/typesetter.h"

namespace vorlane {
namespace {

/// Where the player's tag stands, from the left side of the portrait, when it gives way to a crown.
constexpr double kCornerTag = 15;
/// How far a widened plate reaches past its name on either side, so that the letters keep clear of its ends.
constexpr double kWidenedMargin = 3;

}  // namespace

/// The relation badge. A share keeps all its digits on one line: a long one widens its pill, as far as the
/// cards beside it allow (`widest`), and only then shrinks.
class Badge : public Clip {
public:
    std::string porcentagem = "0";

private:
    /// The size at which a long share's digits read comfortably, and the room beside them in the pill.
    static constexpr double kShareSize = 16;
    static constexpr double kMargin = 24;

    void setUp() override {
        onPage(1, [this] { porcentagem = "0"; });
        onPage(5, [this] {
            Node& pill = child("pilula");
            Node& texto = child("texto").setText(porcentagem);
            const Text& words = std::get<Text>(texto.appearance().look);
            const double wanted = fonts::width(words.font, porcentagem) * kShareSize + kMargin;
            const double narrowest = pill.size().width;
            const double width =
                std::clamp(wanted, narrowest, std::max(narrowest, element().number("widest")));
            pill.setSize({width, pill.size().height});
            texto.setSize({width - kMargin, texto.size().height});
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
    for (auto [spot, name] : {std::pair{&label_, "texto"}, std::pair{&plate_, "placa"}}) {
        if (const Node* node = find(name)) *spot = {node->position(), node->size(), node->visible()};
    }
    showMember(element()["who"]);
}

void Card::fitName() {
    Node* label = find("texto");
    Node* plate = find("placa");
    runsOver_ = false;
    if (!label) return;
    label->moveTo(label_.at).setSize(label_.box);
    if (plate) plate->moveTo(plate_.at).setSize(plate_.box).setVisible(plate_.shown);
    const Text& text = std::get<Text>(label->appearance().look);
    if (typeset(text, label_.box).size >= kSmallestReadable) return;

    // Wider, with a little to spare for rounding, while the plate stays within the card. A name that would
    // run past the card breaks onto a second line instead, and only one that cannot break, such as
    // "LocaDePedra", runs past the card, as far as the card lets it.
    const double margin = (plate_.box.width - label_.box.width) / 2;
    const double ends = std::max(margin, kWidenedMargin);
    const double needed = fonts::width(text.font, text.words) * kSmallestReadable + 0.2;
    Size wide = label_.box, tall = label_.box;
    wide.width = std::max(needed, label_.box.width);
    tall.height += kSmallestReadable * 1.2;
    const bool withinCard = wide.width + 2 * ends <= std::max(size().width, plate_.box.width);
    const bool breaks = typeset(text, tall).size >= kSmallestReadable;
    const bool widens =
        withinCard || (!breaks && wide.width <= label_.box.width + 2 * element().number("spread"));
    const Size box = widens ? wide : tall;
    // A second line takes what room the card leaves below its plate, and grows upwards, over the foot of the
    // portrait, for the rest.
    const double grown = box.height - label_.box.height;
    const Point shift{0, std::min(grown, element().number("drop")) - grown / 2};
    label->moveTo(label_.at + shift).setSize(box);
    if (plate) {
        // A plate that widens keeps its ends clear of the first and last letters.
        const double reach = widens ? ends : margin;
        plate->moveTo(plate_.at + shift)
            .setSize({box.width + 2 * reach, plate_.box.height + box.height - label_.box.height});
        runsOver_ = box.width + 2 * reach > size().width;
        plate->setVisible(plate_.shown || runsOver_ || !widens);
    }
}

double Card::drawInPlate(double units) {
    Node* plate = find("placa");
    const Node* label = find("texto");
    if (!plate || !label || units <= 0) return 0;
    const Text& text = std::get<Text>(label->appearance().look);
    const TextBlock block = typeset(text, label->size());
    double widest = 0;
    for (const std::string& line : block.lines) widest = std::max(widest, fonts::width(text.font, line));
    // Each end stays as clear of the letters as on a widened plate.
    const double margin = std::max((plate_.box.width - label_.box.width) / 2, kWidenedMargin);
    const double held = widest * block.size + 2 * margin;
    const double width = plate->size().width;
    const double room = (width - held) / 2 - std::abs(label->x() - plate->x());
    const double by = std::clamp(units, 0.0, std::max(0.0, room));
    plate->setSize({width - 2 * by, plate->size().height});
    return by;
}

Card& Card::showMember(const std::string& name) {
    const bool someone = isSomeone(name);
    nome_ = someone ? name : kNinguem;
    // Names come from saves too: one without a portrait shows the blank, and none may lead out of the folder.
    const bool drawn = nome_.find('/') == nome_.npos && !drawingSize("portraits/" + nome_).empty();
    child("retrato").setDrawing("portraits/" + (drawn ? nome_ : kNinguem));
    if (Node* label = find("texto")) label->setText(someone ? shownName(name) : "");
    fitName();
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
    placeYouTag();
    return *this;
}

Card& Card::badge(Status status) {
    clip("status").go(static_cast<int>(status));
    placeYouTag();
    return *this;
}

void Card::placeYouTag() {
    Node* tag = find("status.voce");
    if (!tag) return;
    // A king's crown stands over the middle of the portrait's top edge: the player's tag gives way to it.
    const bool crowned = clip("icone").page() == static_cast<int>(Mark::king);
    tag->setX(crowned ? kCornerTag - child("retrato").size().width / 2 : 0);
}

Card& Card::share(const std::string& porcentagem) {
    badge(Status::none);
    get<Badge>("status").porcentagem = porcentagem;
    return badge(Status::share);
}

template Maker make<Badge>;
template Maker make<Card>;

}  // namespace vorlane
