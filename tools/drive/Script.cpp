/*
 * Reads a script line by line and plays it on a Driver. runScript() hands each line to runLine(),
 * which splits off the first word, finds it in kCommands and calls that row's function with a
 * Line. A function that checks its argument does so before it touches the driver, and throws
 * BadArgument for a bad one, which runLine() turns into a Failure with the command's usage.
 * runScript() adds the line's number and text to a Failure and lets it end the script.
 */
#include "tools/drive/Script.h"

#include <array>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"

namespace drive {
namespace {

/// Thrown by a command that cannot make sense of its argument.
struct BadArgument {};

struct Line {
    Driver& driver;
    std::string argument;  ///< All that follows the command's name.
    std::ostream& output;

    bool isQuoted() const {
        // The size test keeps a lone quote from counting as both ends, which would make the length
        // in unquoted() wrap below zero.
        return argument.size() >= 2 && argument.front() == '"' && argument.back() == '"';
    }
    std::string unquoted() const { return isQuoted() ? argument.substr(1, argument.size() - 2) : argument; }

    /// None unless the whole argument is numbers.
    std::vector<float> numbers() const {
        std::istringstream stream(argument);
        std::vector<float> read(std::istream_iterator<float>(stream), {});
        // Reading stops at the first word that is no number: "10 20" runs to the end and gives
        // both, while "10 20 top" stops early and gives none.
        return stream.eof() ? read : std::vector<float>{};
    }
};

void check(bool understood) {
    if (!understood) throw BadArgument{};
}

void start(const Line& line) {
    check(line.argument.empty());
    line.driver.start();
}

void login(const Line& line) {
    static const std::map<std::string, As> kWho{
        {"new", As::Newcomer}, {"beginner", As::Beginner}, {"veteran", As::Veteran}};
    check(kWho.contains(line.argument));
    line.driver.login(kWho.at(line.argument));
}

void tap(const Line& line) {
    const std::vector<float> numbers = line.numbers();
    // One number or three is refused, being neither a point nor a name. A label that reads 12 is
    // tapped as "12" in quotes, because the quote keeps it from being read as a number.
    check(!line.argument.empty() && (numbers.empty() || numbers.size() == 2));
    if (numbers.empty())
        return line.driver.tap(line.isQuoted() ? text(line.unquoted()) : picture(line.argument));
    line.driver.tap(engine::Vec2{numbers[0], numbers[1]});
}

void drag(const Line& line) {
    const std::vector<float> numbers = line.numbers();
    // A path needs at least two points, each an x and a y: four numbers make the shortest one, and
    // five are refused.
    check(numbers.size() >= 4 && numbers.size() % 2 == 0);
    std::vector<engine::Vec2> path;
    for (std::size_t i = 0; i < numbers.size(); i += 2) path.push_back({numbers[i], numbers[i + 1]});
    line.driver.drag(path);
}

void type(const Line& line) {
    // Quotes are the way to type blanks at either end, since runLine() strips those that stand
    // outside them.
    line.driver.type(line.unquoted());
}

void key(const Line& line) {
    check(line.argument == "back" || line.argument == "menu");
    line.driver.press(line.argument == "back" ? engine::Key::Back : engine::Key::Menu);
}

void wait(const Line& line) {
    const std::vector<float> seconds = line.numbers();
    check(seconds.size() == 1 && seconds[0] >= 0);
    line.driver.wait(seconds[0]);
}

void expect(const Line& line) {
    check(!line.argument.empty());
    const Target target = line.isQuoted() ? text(line.unquoted()) : ofClass(line.argument);
    line.driver.waitUntil(target.description(), [&] {
        const gui::Root* screen = gui::Desktop::currentRoot();
        // The name may also be that of the screen itself, matched exactly. A quoted text still has
        // its quotes here, so it equals no class name.
        return Driver::sees(target) || (screen && className(*screen) == line.argument);
    });
}

void lose(const Line& line) {
    check(line.argument.find_first_of(" \t") == std::string::npos);
    line.driver.loseNextReply(line.argument);
}

// An empty line ends it, for a program that reads the driver's answers as it plays.
void dump(const Line& line) {
    line.output << line.driver.dump() << '\n' << std::flush;
}

void shot(const Line& line) {
    check(!line.argument.empty());
    line.driver.saveShot(line.unquoted());
}

void monkey(const Line& line) {
    std::istringstream words(line.argument);
    int steps = 0;
    std::string mode;
    words >> steps >> mode;
    // A first word that is no number leaves steps at 0, so it is refused together with zero and
    // negative counts.
    check(steps > 0 && (mode.empty() || mode == "faults"));
    const MonkeyTour tour =
        playAtRandom(line.driver, {.steps = steps, .seed = line.driver.seed(), .faults = !mode.empty()});
    line.output << "played " << steps << " steps and saw " << tour.screens.size() << " screens:";
    for (const std::string& name : tour.screens) line.output << ' ' << name;
    line.output << "\nand " << tour.forms.size() << " forms:";
    for (const std::string& name : tour.forms) line.output << ' ' << name;
    line.output << "\nthe saved tutorial step went from " << tour.firstSavedStep << " to "
                << tour.lastSavedStep << "; the first steps "
                << (tour.firstStepsDoneAt < 0 ? std::string("go on")
                    : tour.firstStepsDoneAt == 0
                        ? std::string("were done before play")
                        : "were done at step " + std::to_string(tour.firstStepsDoneAt))
                << std::endl;
}

struct ScriptCommand {
    std::string_view name;
    const char* usage;
    void (*run)(const Line&);
    const char* about = "";
};

// A new command needs its function and a row here: runLine() looks it up by name, and
// describeCommands() lists the rows in this order.
constexpr std::array kCommands{
    ScriptCommand{"start", "start", start},
    ScriptCommand{"login", "login new|beginner|veteran", login},
    ScriptCommand{"tap", "tap PICTURE | tap \"TEXT\" | tap X Y", tap},
    ScriptCommand{"drag", "drag X Y X Y...", drag},
    ScriptCommand{"type", "type TEXT", type},
    ScriptCommand{"key", "key back|menu", key},
    ScriptCommand{"wait", "wait SECONDS", wait},
    ScriptCommand{"expect", "expect FORMCLASS | expect \"TEXT\"", expect},
    ScriptCommand{"lose", "lose [COMMAND]", lose,
                  "the server carries out the next request (or COMMAND), and its reply is lost"},
    ScriptCommand{"dump", "dump", dump},
    ScriptCommand{"shot", "shot FILE.png", shot},
    ScriptCommand{"monkey", "monkey STEPS [faults]", monkey},
};

void runLine(Driver& driver, const std::string& text, std::ostream& output) {
    std::istringstream words(text);
    std::string name;
    std::string argument;
    std::getline(words >> name >> std::ws, argument);
    // Scripts with Windows line ends leave a carriage return here, which would spoil comparisons
    // such as the one in key(). If only blanks are left, npos + 1 is 0 and all of them go.
    argument.erase(argument.find_last_not_of(" \t\r") + 1);
    // Blank lines and those that start with # do nothing, though runScript() counts them.
    if (name.empty() || name.front() == '#') return;

    const auto command = std::ranges::find(kCommands, name, &ScriptCommand::name);
    if (command == kCommands.end()) throw Failure("unknown command; there are\n" + describeCommands());
    // Only a bad argument is answered with the usage; a Failure from the driver passes through
    // unchanged.
    try {
        command->run({driver, argument, output});
    } catch (const BadArgument&) {
        throw Failure(std::string("usage: ") + command->usage);
    }
}

}  // namespace

std::string describeCommands() {
    std::string lines;
    for (const ScriptCommand& command : kCommands) {
        lines += std::string("  ") + command.usage;
        if (*command.about) lines += std::string(" : ") + command.about;
        lines += "\n";
    }
    return lines;
}

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            runLine(driver, line, output);
        } catch (const Failure& failure) {
            throw Failure("line " + std::to_string(number) + ", " + line + ": " + failure.what());
        }
    }
    // Reached only when every line has run, since a Failure leaves the function before it.
    driver.quit();
}

}  // namespace drive
