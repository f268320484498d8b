// Every control that a finger can reach must lead somewhere: each screen as it opens and each page that the
// gallery shows is set up afresh for every control on it, the control is tapped, and something that a
// player or the stores would notice must differ from the same moment left untouched.

#include <fnmatch.h>

#include <cctype>
#include <cstring>

#include "core/field_table.h"
#include "gallery.h"
#include "platform/picture.h"
#include "platform/stage.h"
#include "platform/strings.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

/// What a tap starts has this long to show: a shake is seen early, what waits on a timer later.
constexpr int kGlanceTicks = 3;
constexpr int kWatchTicks = 12;
/// Small enough to draw fast, large enough that a changed word or colour still shows.
constexpr double kScale = 0.5;

/// A control that rightly changes nothing at the moment pictured. The patterns are those of the shell, and
/// a `#` in both stands for one number: a tab that names the page shown.
struct Exception {
    const char* picture;
    const char* control;
};
const Exception kExceptions[] = {
    // The tab, topic, agent or view already open: going to the page shown runs nothing.
    {"frontend-ajuda-#", "listaajuda.bt#"},
    {"others-ajuda", "listaajuda.bt1"},
    {"season-telaagente-#", "bt#"},
    {"others-telaagente", "bt1"},
    {"frontend-eventomsg-5", "eventomsg.aba1"},
    {"frontend-eventomsg-6", "eventomsg.aba2"},
    {"frontend-eventomsg-7", "eventomsg.aba3"},
    {"presenter-painel-2", "abrirelenco.bt1"},
    {"presenter-casa-lotada", "abrirelenco.bt1"},
    {"presenter-painel-3", "abrirelenco.bt2"},
    {"presenter-calabouco-vazio", "abrirelenco.bt2"},
    {"presenter-painel-4", "abrirelenco.bt3"},
    {"social-perfil*", "perfil.bio"},
    {"social-perfil-video", "perfil.video"},
    // The presenter's lists of who is where are for looking: only a paid pick takes a tap.
    {"presenter-painel-[234]", "indicoap.*"},
    {"presenter-casa-lotada", "indicoap.*"},
    // The story lines step no further than the first and the last, and there is none to delete. These buttons
    // are dimmed.
    {"presenter-historias*", "ahistoria.btanterior"},
    {"presenter-historias-vazio", "ahistoria.btproximo"},
    {"presenter-historias-vazio", "ahistoria.btexcluir"},
    // The exile trial's buttons act only on the player's turn, and it has not begun.
    {"court-provadoexilio-1", "botao*"},
    // These move under a dragging finger; a tap leaves them where they are.
    {"others-Adamastor", "bilhete"},
    {"others-marcos", "lista"},
    {"*-pc", "historico"},
};

bool matches(const std::string& pattern, const std::string& text) {
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

bool excepted(const std::string& picture, const std::string& control) {
    for (const Exception& exception : kExceptions) {
        if (matches(exception.picture, picture) && matches(exception.control, control)) return true;
        if (!std::strchr(exception.picture, '#')) continue;
        for (int number = 1; number <= 99; ++number) {
            const std::string digits = std::to_string(number);
            if (matches(replaced(exception.picture, "#", digits), picture) &&
                matches(replaced(exception.control, "#", digits), control))
                return true;
        }
    }
    return false;
}

void describeObjects(Node& node, std::vector<std::string>& lines) {
    std::string line = node.path() + (node.visible() ? " shown" : " hidden");
    if (const Clip* clip = node.asClip()) line += " page " + std::to_string(clip->page());
    lines.push_back(std::move(line));
    for (const auto& child : node.children()) describeObjects(*child, lines);
}

/// All that a tap could change and someone would notice, but the picture.
struct Observed {
    std::string screen;
    std::vector<std::string> objects;  ///< The path, visibility and page of every object.
    std::vector<std::string> texts;
    std::string fields;  ///< Every field of `palco`, and what the stores hold.
    std::vector<std::string> heard;
    std::vector<std::string> outside;  ///< Links opened and requests sent.

    bool operator==(const Observed&) const = default;
};

Observed observe(Harness& game) {
    Observed seen{.screen = game.screen()};
    describeObjects(game.palco().stage().root(), seen.objects);
    for (const Node* text : game.visibleTexts()) seen.texts.push_back(text->path() + " " + text->text());
    Palco& palco = game.palco();
    for (const FieldTable& table :
         {fieldTable(static_cast<SeasonFields&>(palco)), fieldTable(static_cast<ProfileFields&>(palco)),
          fieldTable(static_cast<PresenterFields&>(palco)), fieldTable(static_cast<StoryFields&>(palco)),
          fieldTable(static_cast<WorkingFields&>(palco))})
        seen.fields += toJson(recordOf(table));
    for (const auto& [name, record] : game.memory.records) seen.fields += name + toJson(record);
    seen.heard = game.audio.played;
    seen.heard.push_back(game.audio.tune);
    seen.outside = game.browser.opened;
    for (const FakeHttps::Request& request : game.https.requests) seen.outside.push_back(request.url);
    return seen;
}

bool samePicture(const Picture& one, const Picture& other) {
    if (one.width() != other.width() || one.height() != other.height()) return false;
    for (int y = 0; y < one.height(); ++y) {
        if (std::memcmp(one.row(y), other.row(y), sizeof(std::uint32_t) * one.width()) != 0) return false;
    }
    return true;
}

/// A moment as it is when the gallery would picture it, and as it goes on.
struct Moment {
    Observed now;
    Picture glanced;
    Observed later;
    Picture drawn;
};

Moment watch(Harness& game) {
    Moment moment{.now = observe(game)};
    game.tick(kGlanceTicks);
    moment.glanced = game.draw(kScale);
    game.tick(kWatchTicks - kGlanceTicks);
    moment.later = observe(game);
    moment.drawn = game.draw(kScale);
    return moment;
}

bool same(const Moment& one, const Moment& other) {
    return one.now == other.now && one.later == other.later && samePicture(one.glanced, other.glanced) &&
           samePicture(one.drawn, other.drawn);
}

/// Fails on each control of a picture whose tap changes nothing, but for the exceptions.
void checkControls(const std::string& picture, const Gallery::Script& setUp) {
    const auto fresh = [&] {
        auto game = std::make_unique<CheckedGame>();
        setUp(*game);
        return game;
    };
    const auto untouched = fresh();
    const std::vector<Control> controls = untouched->controls();
    const Moment left = watch(*untouched);
    // Without this the test would be blind: a moment that does not replay alike makes every tap look live.
    if (!same(watch(*fresh()), left)) return ADD_FAILURE() << picture << " does not replay alike";
    for (const Control& control : controls) {
        const auto game = fresh();
        game->tap(control.point);
        if (same(watch(*game), left) && !excepted(picture, control.path))
            ADD_FAILURE() << "on " << picture << " (" << untouched->screen() << "), " << control.path
                          << " leads nowhere";
    }
}

/// The names of the pictures that can be set up again, with no script run.
std::vector<std::string> pictures() {
    std::vector<std::string> names;
    Gallery([&names](const std::string& picture, const Gallery::Script&) {
        names.push_back(picture);
    }).runAll();
    return names;
}

class EveryControl : public testing::TestWithParam<std::string> {};

TEST_P(EveryControl, LeadsSomewhere) {
    bool found = false;
    Gallery([&](const std::string& picture, const Gallery::Script& setUp) {
        if (picture != GetParam()) return;
        found = true;
        checkControls(picture, setUp);
    }).runAll();
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryControl, testing::ValuesIn(pictures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vorlane
