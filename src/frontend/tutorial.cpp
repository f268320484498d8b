#include "core/view.h"
#include "frontend/leaf.h"

namespace vorlane {

/// The lessons, one after another from page 2 (`tutorial_338`). A screen opens the one that is due by its
/// first page; the overlay only turns the pages and counts the lessons finished.
class TutorialOverlay : public View {
    using View::View;

    void setUp() override {
        const std::vector<Element>& lessons = texts("frontend/lessons").children;
        int number = 2;
        for (const Element& lesson : lessons) {
            // The presenter's lesson, the last, is counted apart from the season's.
            int& finished = &lesson == &lessons.back() ? palco.tutorial2 : palco.tutorial;
            for (std::size_t step = 1; step <= lesson.children.size(); ++step) {
                onPage(number++, [this, &lesson, step, &finished] { teach(lesson, step, finished); });
            }
        }
    }

    void teach(const Element& lesson, std::size_t step, int& finished) {
        const std::size_t steps = lesson.children.size();
        showLeaf(child("folha"), lesson.children[step - 1]);
        setText("passo", std::to_string(step) + " DE " + std::to_string(steps));
        if (step < steps) {
            onTap("btok", [this] { passar(); }).setText("OK");
        } else {
            onTap("btok", [this, &finished] { entendi(finished); }).setText("ENTENDI!");
        }
    }

    void passar() {
        palco.effect(sounds::entendido);
        next();
    }

    void entendi(int& finished) {
        palco.effect(sounds::entendido);
        ++finished;
        palco.salvar();
        go(1);
    }
};

template Maker make<TutorialOverlay>;

}  // namespace vorlane
