/*
 * Runs a text script against a `Driver`, one command to a line. `RunLine` splits off the command
 * and looks it up in `Commands`; the rest of the line travels in a `Call` to a function that
 * parses it and makes the move. Bad input and impossible moves both end as a `DriveError`, to
 * which `RunScript` adds the line. Commands like `seed`, `date`, `size` and `skip` do not start
 * the game, so they can prepare its first frame.
 */
#include "support/drive/Script.h"

#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "support/drive/Driver.h"

#include <array>
#include <map>
#include <sstream>

using namespace Vantor;

namespace Testing {
namespace {

constexpr int LargestScreenSide = 8192;

const std::map<std::string, Key> Keys = {
    {"escape", Key::Escape},       {"enter", Key::Enter},   {"return", Key::Enter}, {"tab", Key::Tab},
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},    {"right", Key::Right},
    {"home", Key::Home},           {"end", Key::End},
};

/// One line of a script, after its command.
struct Call {
    /// Exactly `Count` numbers.
    template <class Number, std::size_t Count>
    std::array<Number, Count> Numbers() const {
        std::istringstream words(text);
        std::array<Number, Count> numbers{};
        for (Number& number : numbers)
            words >> number;
        // Fails on too few numbers and on anything left over. For one whole number, "1.5" is
        // refused as well: 1 is read and ".5" remains.
        if (std::string extra; !words || words >> extra)
            throw DriveError("Expected " + std::to_string(Count) + (Count == 1 ? " number" : " numbers"));
        return numbers;
    }

    Driver& driver;
    std::ostream& output;
    std::string text;
};

/// Scripts count as a screenshot does, from the top left.
Vector2 FromTop(float x, float y) {
    // On a screen 600 high, a y of 100 from the top becomes 500 from the bottom, which is how the
    // driver counts.
    return {x, Screen::Size().y - y};
}

void PressKey(const Call& call) {
    std::string name = call.text;
    // Taken as `unsigned char` because `std::tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (!Keys.contains(name))
        throw DriveError("There is no such key");
    call.driver.Press(Keys.at(name));
}

void Resize(const Call& call) {
    const auto [width, height] = call.Numbers<int, 2>();
    // Both sides must lie between 1 and 8192, checked before the screen is touched.
    if (std::min(width, height) < 1 || std::max(width, height) > LargestScreenSide)
        throw DriveError("No screen has that size");
    Screen::SetSize(width, height);
}

void TapCell(const Call& call) {
    const auto [u, v] = call.Numbers<int, 2>();
    call.driver.TapCell(u, v);
}

void DragCell(const Call& call) {
    const auto [fromU, fromV, toU, toV] = call.Numbers<int, 4>();
    call.driver.DragCell(fromU, fromV, toU, toV);
}

void Drag(const Call& call) {
    const auto [fromX, fromY, toX, toY] = call.Numbers<float, 4>();
    call.driver.Drag(FromTop(fromX, fromY), FromTop(toX, toY));
}

void List(const Call& call) {
    for (const std::string& path : call.driver.Tappable())
        call.output << "tap " << path << '\n';
    for (std::string text : call.driver.VisibleTexts()) {
        // Keeps each text on one line, so that a reader can take the output line by line.
        std::ranges::replace(text, '\n', ' ');
        call.output << "text " << text << '\n';
    }
    // Lets a program at the other end of a pipe see the whole list before it sends its next
    // command.
    call.output.flush();
}

const std::map<std::string, void (*)(const Call&)> Commands = {
    {"seed", [](const Call& call) { Random::Seed(call.Numbers<std::int64_t, 1>()[0]); }},
    {"date", [](const Call& call) { call.driver.SetDate(call.text); }},
    {"size", Resize},
    {"wait", [](const Call& call) { call.driver.Wait(call.Numbers<double, 1>()[0]); }},
    {"skip", [](const Call& call) { call.driver.Skip(call.Numbers<double, 1>()[0]); }},
    {"tap", [](const Call& call) { call.driver.Tap(call.text); }},
    {"tap-cell", TapCell},
    {"drag-cell", DragCell},
    {"drag", Drag},
    {"wheel", [](const Call& call) { call.driver.Wheel(call.Numbers<float, 1>()[0]); }},
    {"type", [](const Call& call) { call.driver.Type(call.text); }},
    {"key", PressKey},
    {"pause", [](const Call& call) { call.driver.SetPaused(true); }},
    {"resume", [](const Call& call) { call.driver.SetPaused(false); }},
    {"list", List},
    {"shot", [](const Call& call) { call.driver.Shot(call.text); }},
};

void RunLine(Driver& driver, const std::string& line, std::ostream& output) {
    std::istringstream words(line);
    std::string command, text;
    // Blank lines and comments do nothing, but `RunScript` still counts them, so its numbers match
    // the file.
    if (!(words >> command) || command.starts_with('#'))
        return;
    // Spaces inside the text survive, which matters for `type`. Without any text the read fails
    // and leaves it empty.
    std::getline(words >> std::ws, text);
    // Also removes the carriage return of a Windows line ending. If nothing but blanks is found,
    // `npos + 1` is 0 and the whole text goes.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    if (!Commands.contains(command))
        throw DriveError("There is no such command");
    Commands.at(command)({driver, output, text});
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line, output);
        } catch (const DriveError& error) {
            // The first failing line ends the script, while the effects of the lines before it
            // remain. Other exceptions pass through without a line number.
            throw DriveError("line " + std::to_string(number) + " (" + line + "): " + error.what());
        }
    }
}

} // namespace Testing
