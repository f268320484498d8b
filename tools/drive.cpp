// vorlane-drive: plays the real game without a window, one command a line, one line of JSON an answer.

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/field_table.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "support/harness.h"

namespace vorlane {
namespace {

// The result carries its own quotation marks and escapes, so callers paste it into a JSON line as
// it is.
std::string quoted(const std::string& text) {
    return toJson(Value(text));
}

// Succeeds only if every value is read and nothing but white space is left: for two numbers "10 20
// " passes, "10" and "10 20 x" fail. A failed call may already have changed some of the values, so
// callers must not rely on them.
template <class... Values>
bool parse(const std::string& text, Values&... values) {
    std::istringstream in(text);
    return (in >> ... >> values) && (in >> std::ws).eof();
}

/// Carries the commands out.
class Driver {
public:
    explicit Driver(Harness& game) : game_(game) {}

    // A command that throws still gets its one line of answer, so a bad command does not end the
    // session.
    std::string answer(const std::string& line) {
        const auto [command, rest] = firstWord(line);
        std::string value;
        std::vector<std::string> errors;
        try {
            value = carryOut(command, rest);
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
        // Asked for after a throw as well, so one answer can carry both the thrown error and the
        // bugs. A single bug turns the answer into a failure and drops the value.
        for (std::string& what : game_.takeBugs()) errors.push_back(std::move(what));
        if (errors.empty()) return R"({"ok":true,"value":)" + value + "}";
        // Qualified because the std::string argument can also bring std::quoted into the lookup.
        return R"({"ok":false,"error":)" + vorlane::quoted(join(errors, "; ")) + "}";
    }

private:
    // Splits at the first space only, so later spaces stay in the second part: "go a 3" gives "go"
    // and "a 3". Without a space the second part is empty.
    static std::pair<std::string, std::string> firstWord(const std::string& text) {
        const auto space = text.find(' ');
        return {text.substr(0, space), space == text.npos ? "" : text.substr(space + 1)};
    }

    static Point pointIn(const std::string& text) {
        Point point;
        if (!parse(text, point.x, point.y)) throw std::runtime_error("expected X Y");
        return point;
    }

    // What this returns goes into the answer unescaped, so each branch must give valid JSON.
    // Commands that only act answer null.
    std::string carryOut(const std::string& command, const std::string& rest) {
        if (command == "look") return look();
        if (command == "get") return toJson(field(rest).read());
        if (command == "page") return std::to_string(game_.clip(rest).page());
        // Empties the list as it reads it, so each answer holds only the sounds since the last
        // one.
        if (command == "sounds") return toJson(Value(std::exchange(game_.audio.played, {})));
        act(command, rest);
        return "null";
    }

    void act(const std::string& command, const std::string& rest) {
        int number = 0;
        Point point;
        if (command == "tick") {
            if (!parse(rest, number) || number < 0) throw std::runtime_error("expected a count of ticks");
            return game_.tick(number);
        }
        // Two numbers are a position; anything else is looked up as the name of a control.
        if (command == "tap")
            return parse(rest, point.x, point.y) ? game_.tap(point) : game_.tap(game_.pointOn(rest));
        if (command == "press") return game_.press(pointIn(rest));
        if (command == "move") return game_.move(pointIn(rest));
        if (command == "release") return game_.release();
        if (command == "type") return game_.type(rest);
        if (command == "show") return game_.show(rest);
        if (command == "restart") return game_.restart();
        const auto [first, second] = firstWord(rest);
        // A whole number selects the page by number, any other text by label.
        if (command == "go") return game_.go(first, parse(second, number) ? Page(number) : Page(second));
        if (command == "set") {
            const Field target = field(first);
            const auto value = valueFromJson(second);
            // Checked before the assignment, so a refused value leaves the field as it was.
            if (!value || !target.fits(*value)) throw std::runtime_error(first + " cannot hold " + second);
            return target.assign(*value);
        }
        // The name is checked before drawing. The file name is all of the rest, spaces included.
        if (command != "shot") throw std::runtime_error("unknown command " + command);
        if (!game_.draw(2).savePng(rest)) throw std::runtime_error("cannot write " + rest);
    }

    std::string look() const {
        std::vector<std::string> controls;
        for (const Control& control : game_.controls()) {
            controls.push_back(R"({"path":)" + vorlane::quoted(control.path) + R"(,"x":)" +
                               decimal(control.point.x) + R"(,"y":)" + decimal(control.point.y) + "}");
        }
        std::vector<std::string> texts;
        for (const Node* node : game_.visibleTexts()) {
            // std::get throws unless the look is a Text, so this relies on visibleTexts giving
            // only such nodes.
            const std::string shown = std::get<Text>(node->appearance().look).shown();
            texts.push_back(R"({"path":)" + vorlane::quoted(node->path()) + R"(,"text":)" +
                            vorlane::quoted(shown) + "}");
        }
        return R"({"screen":)" + vorlane::quoted(game_.screen()) + R"(,"controls":[)" + join(controls, ",") +
               R"(],"texts":[)" + join(texts, ",") + "]}";
    }

    // The tables are searched in order and the first match wins. The field is returned by value
    // because the tables last only as long as the loop.
    Field field(const std::string& key) const {
        Palco& palco = game_.palco();
        for (const FieldTable& table :
             {fieldTable(static_cast<SeasonFields&>(palco)), fieldTable(static_cast<ProfileFields&>(palco)),
              fieldTable(static_cast<PresenterFields&>(palco)), fieldTable(static_cast<StoryFields&>(palco)),
              fieldTable(static_cast<WorkingFields&>(palco))}) {
            for (const Field& each : table) {
                if (each.key == key) return each;
            }
        }
        throw std::runtime_error("no field " + key);
    }

    Harness& game_;
};

// Takes year, month and day, and leaves the date alone on failure, as for 2024-02-30. The month is
// stored from 0 and the weekday from Sunday as 0: 2024-03-15, a Friday, becomes {5, 2, 15}.
bool parseDate(const std::string& text, Date& date) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (!parse(replaced(text, "-", " "), year, month, day)) return false;
    const auto whole = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    if (!whole.ok()) return false;
    date = {static_cast<int>(std::chrono::weekday(whole).c_encoding()), static_cast<int>(month) - 1,
            static_cast<int>(day)};
    return true;
}

bool readable(const std::string& file) {
    return std::ifstream(file).good();
}

}  // namespace
}  // namespace vorlane

int main(int count, char** arguments) {
    using namespace vorlane;
    std::uint64_t seed = 1;
    Date date = DeviceClock().today();
    std::optional<FileStorage> files;
    std::optional<std::string> server;
    std::string alsoTrusted;
    // Options come in pairs. A last option without its value gets an empty one, which every branch
    // refuses, so it ends in the usage message.
    for (int i = 1; i < count; i += 2) {
        const std::string option = arguments[i];
        const std::string value = i + 1 < count ? arguments[i + 1] : "";
        if (option == "--seed" && parse(value, seed)) continue;
        if (option == "--date" && parseDate(value, date)) continue;
        if (option == "--data" && !value.empty()) {
            files.emplace(value);
        } else if (option == "--account-server" && value.starts_with("https://")) {
            server = value;
        } else if (option == "--ca" && readable(value)) {
            alsoTrusted = value;
        } else {
            std::cerr << "usage: vorlane-drive [--seed N] [--date YYYY-MM-DD] [--data DIR] "
                         "[--account-server URL] [--ca FILE]\n";
            return 2;
        }
    }

    CurlHttps https(alsoTrusted);
    // The storage and the connection are declared before the game, which gets pointers to them, so
    // they outlive it.
    Harness game(seed, date, files ? &*files : nullptr, &https);
    if (server) game.settings.accountServer = *server;
    Driver driver(game);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // std::endl flushes, so a program at the other end of a pipe can wait for each answer
        // before it sends the next command.
        std::cout << driver.answer(line) << std::endl;
    }
}
