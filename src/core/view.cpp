/*
 * Wires links to buttons and promotions, and holds a sound back while its view is covered.
 */
#include "core/view.h"

namespace vorlane {

void View::linkButton(std::string_view path, const std::string& link) {
    onTap(path, [this, link] { palco.openLink(link); }).setEnabled(!palco.link(link).empty());
}

void View::promotion(std::string_view path, const std::string& link) {
    onTap(path, [this, link] { palco.openLink(link); }).setVisible(!palco.link(link).empty());
}

void View::soundWhenSeen(Sound sound) {
    if (!covered()) return palco.effect(sound);
    // Asks again after each delay, so the sound plays once, when the cover has gone.
    after(1, [this, sound] { soundWhenSeen(sound); });
}

}  // namespace vorlane
