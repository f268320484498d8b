/*
 * Turns an episode's text asset into a list of pages and keeps the result for later calls. Pages
 * are read in order, because placing the speakers on one needs the finished placement of the page
 * before. During play, lineAfter() chooses among a page's conditional lines by the player's latest
 * answer.
 */
#include "story/script.h"

#include <algorithm>
#include <map>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

ConditionalLine readConditional(const Element& element) {
    ConditionalLine result{{}, element["line"]};
    // An `esc` of "1 3" becomes {1, 3}; std::stoi throws on a word that does not start with a
    // number.
    for (const std::string& answer : split(element["esc"], ' ')) result.answers.push_back(std::stoi(answer));
    return result;
}

ScriptPage readPage(const Element& element) {
    ScriptPage page;
    page.setting = element["at"];
    page.light = element["light"];
    page.prop = element["prop"];
    page.emoji = element["emoji"];
    page.speaker = element["who"];
    page.addressee = element["to"];
    page.line = element["line"];
    for (const Element& part : element.children) {
        if (part.tag == "answer") {
            // The order in the text decides which button, and so which trait, an answer belongs
            // to.
            page.answers.push_back(part["line"]);
        } else if (part.tag == "reply") {
            page.replies.push_back(readConditional(part));
        } else if (part.tag == "toast") {
            page.toasts.push_back(readConditional(part));
        } else if (part.tag == "tally") {
            page.tally = part["line"];
        } else {
            bug("a story page has no <" + part.tag + ">");
        }
    }
    return page;
}

/// The heroine keeps the left. Anyone else stays where they stood, or steps in opposite the last speaker.
/// Narration and a change of setting clear the stage, and an addressee takes the side that is left.
void placeSpeakers(ScriptPage& page, const ScriptPage& before) {
    if (page.speaker == kNarration) return;
    if (page.setting == before.setting) {
        page.left = before.left;
        page.right = before.right;
    }
    // Done before the search below, so that a speaking heroine counts as placed and is not put on
    // the right too.
    if (page.speaker == kHeroine || page.addressee == kHeroine || !page.answers.empty()) page.left = kHeroine;
    if (page.speaker != page.left && page.speaker != page.right) {
        // If A stands left and B right, and B spoke last, a newcomer C takes A's place and B stays
        // to listen. Had A spoken last, or were the heroine on the left, C would go right.
        const bool answersTheRight = !page.right.empty() && page.right == before.speaker;
        (answersTheRight && page.left != kHeroine ? page.left : page.right) = page.speaker;
    }
    if (!page.addressee.empty()) (page.speaker == page.left ? page.right : page.left) = page.addressee;
}

Script readScript(int episode) {
    // Numbers below 10 are padded: 7 gives "story/episode07" and 12 gives "story/episode12".
    const std::string file =
        std::string("story/episode") + (episode < 10 ? "0" : "") + std::to_string(episode);
    const Element& root = texts(file);
    Script script{root["title"], {}};
    for (const Element& element : root.children) {
        ScriptPage page = readPage(element);
        // back() needs at least one page, so the first is placed against a blank one.
        placeSpeakers(page, script.pages.empty() ? ScriptPage{} : script.pages.back());
        script.pages.push_back(std::move(page));
        // Checked after the push, when the count equals this page's number; the first page must
        // say 1.
        if (element.integer("n") != script.pageCount())
            bug(file + ": page " + element["n"] + " is out of order");
    }
    return script;
}

}  // namespace

const std::string* lineAfter(const std::vector<ConditionalLine>& lines, int answer) {
    for (const ConditionalLine& each : lines) {
        // The first fit wins, so a line for any answer belongs after the specific ones: placed
        // first, it would hide them.
        if (each.answers.empty() || std::ranges::count(each.answers, answer) > 0) return &each.line;
    }
    return nullptr;
}

const Script& Script::of(int episode) {
    // A map leaves its elements where they are as others are added, so the references that
    // episodes hold stay valid.
    static std::map<int, Script> scripts;
    if (!scripts.contains(episode)) scripts.emplace(episode, readScript(episode));
    return scripts.at(episode);
}

}  // namespace vorlane
