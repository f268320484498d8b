#include "trial/games/bin_sorting.h"

namespace vorlane {

void BinSorting::beginSorting(std::vector<Bin> bins, Point home) {
    bins_ = std::move(bins);
    home_ = home;
    makeDraggable(child("item"));
    child("item").onRelease([this] { keepInReach(child("item")); });
    whileRunning([this] { escolher(); });
    onTick([this] {
        if (!running()) child("item").stopDrag();
    });
    nextItem();
}

void BinSorting::escolher() {
    Clip& item = clip("item");
    for (int kind = 1; kind <= std::ssize(bins_); ++kind) {
        const Bin& bin = bins_[kind - 1];
        if (!item.overlaps(child(bin.zone))) continue;
        clip(bin.clip).replay(2);
        const Point where = child(bin.zone).position();
        item.isOn(kind) ? score(1, where) : perderPontos(where);
        return nextItem();
    }
}

void BinSorting::nextItem() {
    Clip& item = clip("item");
    item.go(palco.random.draw(static_cast<int>(bins_.size())));
    sendHome(item, home_);
    item.animate("pop");
}

}  // namespace vorlane
