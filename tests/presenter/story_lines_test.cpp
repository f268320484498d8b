/*
 * Types lines into the presenter's story pop-up through its own buttons, then checks the pop-up's
 * counter, the saved copy and the headline on air. SetUp leaves the pop-up within reach, so a test
 * can call write() or after() at once. The tests that need a season call onAir() themselves, after
 * the pop-up's work is done.
 */
#include "platform/json.h"
#include "studio.h"

namespace vorlane {
namespace {

class StoryLines : public Studio {
protected:
    void SetUp() override {
        show("apresentador");
        tap("bthistoria");
    }

    // Needs the pop-up open. An empty line adds nothing, as the first test checks.
    void write(const std::string& line) {
        tap("ahistoria.btnovahistoria");
        tap("ahistoria.campo.texto");
        type(line);
        tap("ahistoria.btadicionar");
    }

    std::string after(const std::string& button) {
        tap("ahistoria." + button);
        return text("ahistoria.texto") + ", " + text("ahistoria.texto2");
    }
};

TEST_F(StoryLines, AreAddedSteppedThroughAndDeleted) {
    EXPECT_EQ(after("btexcluir"), "NENHUMA HISTÓRIA ADICIONADA, 0 de 0");
    tap("ahistoria.btnovahistoria");
    EXPECT_GT(colourfulness("ahistoria.btcancelar"), kGreyControl);  // Live, not the grey of a dead one.
    tap("ahistoria.btcancelar");
    write("");
    EXPECT_EQ(after("btcancelar"), "NENHUMA HISTÓRIA ADICIONADA, 0 de 0");
    for (const char* line : {"cantam", "dançam", "dormem"}) write(line);
    EXPECT_EQ(after("btproximo"), "dormem, 3 de 3");
    // Deleting the last of three falls back to the second. Stepping back stops at 1, and deleting
    // the first of two moves the later line into its place.
    EXPECT_EQ(after("btexcluir"), "dançam, 2 de 2");
    EXPECT_EQ(after("btanterior"), "cantam, 1 de 2");
    EXPECT_EQ(after("btanterior"), "cantam, 1 de 2");
    EXPECT_EQ(after("btexcluir"), "dançam, 1 de 1");
    EXPECT_EQ(after("btexcluir"), "NENHUMA HISTÓRIA ADICIONADA, 0 de 0");
}

TEST_F(StoryLines, SurviveTheStoreAndGoOnAirAsTyped) {
    const std::string line =
        R"( põem "açúcar" & <b>{1}</b> no {event}, 100% \n \u00e9 '] 🍮 )" + std::string(200, 'a');
    write(line);
    // A line kept by the account may hold what no keyboard types.
    const std::string fromAccount = "dormem\n\tno sofá\r\n" + std::string(5000, 'z');
    palco().a_historia.push_back(fromAccount);
    tap("ahistoria.btxis");
    Record& profile = memory.records["vorlanejogo2"];
    // Passes the record through its JSON text as well, so that the restart reads what survived
    // both.
    profile = recordFromJson(toJson(profile)).value();
    restart();
    EXPECT_EQ(palco().a_historia, (Names{line, fromAccount}));

    // Leaves the typed line as the only one that the headline can use.
    palco().a_historia.pop_back();
    onAir(5);
    advance({76});
    EXPECT_EQ(headline(), portrait(1) + ", " + portrait(2) + " e " + portrait(3) + " " + line);
}

TEST_F(StoryLines, TakeThePlaceOfAsManyWrittenStories) {
    onAir(5);
    const auto ownOutOf300 = [this](std::size_t lines) {
        palco().a_historia.assign(lines, "fogem da louça");
        int own = 0;
        for (int story = 0; story < 300; ++story) {
            go("atemporada", "história");
            own += headline().ends_with("fogem da louça");
            EXPECT_EQ(headline().find("come o pudim"), std::string::npos);
        }
        return own;
    };
    // If each line displaces one of 75 written stories, 25 lines should win about 25/75 of 300
    // draws, or 100. The spread of such a count is about 8, so 30 leaves wide room. With 75 lines
    // no written story is left.
    EXPECT_NEAR(ownOutOf300(25), 100, 30);
    EXPECT_EQ(ownOutOf300(75), 300);
}

}  // namespace
}  // namespace vorlane
