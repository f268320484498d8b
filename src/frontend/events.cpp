/*
 * Gives each page its buttons; closing one leads to page 1. The news takes pages 5 to 7, which
 * share showNews and whose tabs jump between them, while the prank's three answers all lead
 * through abrir.
 */
#include "core/view.h"

namespace vorlane {

/// The main menu's greetings of the day, its news and the prank of 1 April (`eventodiario_241`).
class DailyEvents : public View {
    using View::View;

    static constexpr int kFirstNews = 5;

    void setUp() override {
        onPage(2, [this] { closeWith("fecharbt"); });
        onPage(3, [this] {
            closeWith("fa");
            linkButton("instagrambt", "game_photos");
        });
        onPage(4, [this] { closeWith("fecharbt"); });
        onPages(kFirstNews, kFirstNews + 2, [this] { showNews(); });
        onPage(9, [this] {
            for (const char* answer : {"bt1", "bt2", "bt3"}) onTap(answer, [this] { abrir(); });
        });
        onPage(11, [this] { go(1); });
    }

    void closeWith(std::string_view button) {
        onTap(button, [this] { go(1); });
    }

    void showNews() {
        closeWith("fecharbt");
        // Tab names count from 1 and pages from kFirstNews, so aba3 goes to page 7.
        for (int tab = 0; tab < 3; ++tab)
            onTap("aba" + std::to_string(tab + 1), [this, tab] { go(kFirstNews + tab); });
        if (page() == kFirstNews) promotion("btjogar", "app_5");
    }

    // Saves before moving on, so the mark in abril does not depend on the pages that follow being
    // finished.
    void abrir() {
        palco.abril = 2;
        palco.salvar();
        next();
    }
};

template Maker make<DailyEvents>;

}  // namespace vorlane
