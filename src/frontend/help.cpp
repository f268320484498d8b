#include "core/view.h"
#include "core/widgets.h"
#include "frontend/leaf.h"

namespace vorlane {

/// The game's rules, topic by topic: a list to scroll (`listaajuda_675`) and the page of the topic tapped.
class HelpScreen : public View {
    using View::View;

    static constexpr int kDatingTopic = 42;

    void setUp() override {
        onTap("btmenu", [this] { palco.show("menu"); });
        onTap("btdicas", [this] { palco.show("dicas"); });
        int number = 0;
        for (const Element& topic : texts("frontend/help").children) addTopic(topic, ++number);
    }

    void addTopic(const Element& topic, int number) {
        Node& button = get<ScrollList>("listaajuda").addRow("topic", 52);
        button.setName(number == kDatingTopic ? "btnamoro" : "bt" + std::to_string(number))
            .setText(topic["title"]);
        showProp(button.child("objeto"), topic["prop"]);
        button.onTap([this, number] { clip("textoajuda").go(number); });
        clip("textoajuda").onPage(number, [this, &topic, &button] {
            showLeaf(child("textoajuda.folha"), topic);
            if (openMark_) openMark_->hide();
            openMark_ = &button.child("aberto").show();
        });
    }

    Node* openMark_ = nullptr;  ///< The frame around the button of the topic on show.
};

template Maker make<HelpScreen>;

}  // namespace vorlane
