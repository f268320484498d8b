/*
 * Updates an episode's stage by comparing the new page with the one last shown. The setting, the
 * prop and the two sides are handled in turn, and each comparison decides whether a part is left
 * alone, redrawn or brought in again. The new page replaces the remembered one only after all of
 * them have run; any earlier, and they would find nothing changed.
 */
#include "story/scene.h"

#include "platform/strings.h"

namespace vorlane {
namespace {

constexpr double kListenerScale = 0.86;

/// Two settings are the story's own; the others are the game's shared backdrops.
std::string backdropOf(const std::string& setting) {
    return (setting == "attic" || setting == "stall" ? "story/" : "backdrops/") + setting;
}

std::string portraitOf(const std::string& speaker) {
    return speaker == kGrandmother ? "story/grandma" : "portraits/" + speaker;
}

}  // namespace

void StoryScene::show(const ScriptPage& page) {
    showSetting(page);
    showProp(page);
    showActor(episode_.child("esquerda"), page.left, shown_.left, page.left == page.speaker);
    showActor(episode_.child("direita"), page.right, shown_.right, page.right == page.speaker);
    episode_.child("balao").setVisible(page.speaker != kNarration);
    episode_.child("narracao").setVisible(page.speaker == kNarration);
    shown_ = page;
}

void StoryScene::showSetting(const ScriptPage& page) {
    // A change of light alone is enough to fade and redraw the setting.
    if (page.setting == shown_.setting && page.light == shown_.light) return;
    episode_.child("cenario").animate("fade");
    episode_.child("cenario.fundo").setDrawing(backdropOf(page.setting));
    Node& light = episode_.child("cenario.luz").setVisible(!page.light.empty());
    // With no light the name would be just the prefix "story/light_", so the drawing is set only
    // when there is one.
    if (light.visible()) light.setDrawing("story/light_" + page.light);
}

void StoryScene::showProp(const ScriptPage& page) {
    if (page.prop == shown_.prop && page.emoji == shown_.emoji) return;
    Node& picture = episode_.child("objeto.gravura").setVisible(!page.prop.empty());
    if (picture.visible()) picture.child("desenho").setDrawing("story/" + page.prop);
    episode_.child("objeto.figura").setText(page.emoji).setVisible(!page.emoji.empty());
    // Hiding first makes a prop that replaces another enter afresh. With neither picture nor
    // emoji, the whole object stays hidden.
    episode_.child("objeto").hide().setVisible(!page.prop.empty() || !page.emoji.empty());
}

void StoryScene::showActor(Node& side, const std::string& who, const std::string& before, bool speaking) {
    // Hiding a side before showing it plays its entrance again.
    if (who != before) side.hide();
    // If someone has just left this side, the line above has already hidden it.
    if (who.empty()) return;
    side.show();
    side.child("quadro.retrato").setDrawing(portraitOf(who));
    side.child("quadro.nome").setText(who == kHeroine ? "TECA" : upper(who));
    side.child("quadro").setScale(speaking ? 1 : kListenerScale);
    side.child("quadro.sombra").setVisible(!speaking);
    side.child("ponta").setVisible(speaking);
    // A speaker who has just stepped in already gets an entrance, so this movement is for one who
    // was standing there on the page before.
    if (speaking && who == before) side.child("quadro").animate("speak");
}

}  // namespace vorlane
