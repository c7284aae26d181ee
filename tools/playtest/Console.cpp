/*
 * Drives a running game by text commands, one line at a time. Answer splits off the first word and
 * gives it to Run, which reads the further arguments that the command needs and passes the work to
 * the player or the host. The result is one JSON object, in which "ok" tells success from failure.
 * Points and rectangles count from the top left corner here, while the game's y axis runs upwards,
 * so both directions convert.
 */
#include "playtest/Console.h"

#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Toolkit/Inspection.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Playtest {

using namespace Platform;

/// The words of a command line, taken from the left.
class Console::Arguments {
public:
    // Holds a view and no copy, so the line must outlive this object. The rest is kept trimmed,
    // which lets Word start at a word at once.
    explicit Arguments(std::string_view line) : rest(Trim(line)) {}

    // Returns an empty word when nothing is left, so it is up to the caller to refuse that.
    std::string_view Word() {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    /// All that is left, which may have blanks in it.
    std::string_view Rest() {
        if (rest.empty())
            throw std::invalid_argument("an argument is missing");
        // Hands out the remainder and leaves nothing behind for a later call.
        return std::exchange(rest, {});
    }

    template <class T>
    T Number() {
        const std::string_view word = Word();
        const std::optional<T> number = ParseNumber<T>(word);
        // A missing argument arrives as an empty word and is refused here too, as are infinity and
        // NaN.
        if (!number || !std::isfinite(double(*number)))
            throw std::invalid_argument(fmt::format("expected a number, not \"{}\"", word));
        return *number;
    }

    int Count() {
        const int count = Number<int>();
        if (count < 0)
            throw std::invalid_argument("a count cannot be negative");
        return count;
    }

    // Takes two words, x and then y from the top. On a screen 800 high, "100 200" becomes (100,
    // 600).
    Vec2 Point() {
        const auto x = Number<float>();
        return {x, float(Screen::Current().size.y) - Number<float>()};
    }

private:
    std::string_view rest;
};

namespace {

void DescribeInterface(Value& reply) {
    Value::List items;
    for (const InterfaceItem& item : ListInterfaceItems()) {
        const Rect& rect = item.rect;
        // The upper edge is the rectangle's largest y. If that is 700 on a screen 800 high, the
        // item is reported 100 below the top.
        const float top = float(Screen::Current().size.y) - rect.Max().y;
        // The reference is good only until the next item is added, since the list may then move
        // its entries.
        Value& entry = items.emplace_back();
        entry.Add("name", item.name);
        entry.Add("text", item.text);
        entry.Add("rect",
                  Value::List{RoundToInt(rect.x), RoundToInt(top), RoundToInt(rect.width), RoundToInt(rect.height)});
        entry.Add("clickable", item.clickable);
    }
    reply.Add("scene", Scene::ActiveIndex());
    reply.Add("items", std::move(items));
}

void DescribePicture(Value& reply) {
    const PictureReport picture = Player::Picture();
    reply.Add("page", picture.page);
    reply.Add("kind", picture.kind);
    reply.Add("completed", picture.completed);
    reply.Add("materials", Value::List(picture.materials.begin(), picture.materials.end()));
    reply.Add("targets", Value::List(picture.targets.begin(), picture.targets.end()));
}

} // namespace

std::string Console::Answer(std::string_view line) {
    Value reply;
    // A command that fails with a standard exception still gets an answer, and the next line can
    // be tried.
    try {
        Arguments arguments(line);
        reply.Add("ok", true);
        Run(arguments.Word(), arguments, reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so that "ok": true and fields added before the failure do not
        // remain.
        reply = Value::Object{{"ok", false}, {"error", error.what()}};
    }
    return PrintJson(reply);
}

// Arguments are read in the order in which they are typed. Words left over after a command has
// taken its own are ignored.
void Console::Run(std::string_view command, Arguments& arguments, Value& reply) {
    if (command == "frames") {
        Frames(arguments.Count(), reply);
    } else if (command == "wait") {
        Wait(arguments.Word());
    } else if (command == "open") {
        player.Open(arguments.Number<int>());
    } else if (command == "ui") {
        DescribeInterface(reply);
    } else if (command == "press") {
        player.Press(arguments.Rest());
    } else if (command == "tap") {
        host.Tap(arguments.Point());
    } else if (command == "drag") {
        // The points are read in separate statements because the order in which a call's arguments
        // are evaluated is not fixed, and each read consumes words.
        const Vec2 from = arguments.Point();
        const Vec2 to = arguments.Point();
        host.Drag(from, to, arguments.Count());
    } else if (command == "wheel") {
        const Vec2 point = arguments.Point();
        host.Wheel(point, arguments.Number<float>());
    } else if (command == "back") {
        host.PressKey(Key::Escape);
    } else if (command == "color") {
        player.ChooseColor(arguments.Number<int>());
    } else if (command == "paint") {
        player.Paint(arguments.Number<int>());
    } else if (command == "picture") {
        DescribePicture(reply);
    } else if (command == "screenshot") {
        // Takes the rest of the line, so the path may contain blanks.
        const std::filesystem::path file = arguments.Rest();
        Files::Write(file, EncodePng(host.Screenshot()));
    } else if (command == "pause") {
        host.Pause();
    } else if (command == "resume") {
        host.Resume();
    } else if (command == "close") {
        host.Close();
    } else if (command == "quit") {
        // Only raises a flag, so this command is still answered.
        Application::Current().quitRequested = true;
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
    }
}

// An empty word, from "wait" alone, ends in the error as well.
void Console::Wait(std::string_view what) {
    if (what == "menu")
        player.WaitForMenu();
    else if (what == "picture")
        player.WaitForPicture();
    else
        throw std::invalid_argument(fmt::format("cannot wait for \"{}\"", what));
}

void Console::Frames(int count, Value& reply) {
    // The host's counter runs on between commands, so the difference gives only the frames drawn
    // during this step.
    const int drawnBefore = host.DrawnFrames();
    host.Step(count);
    reply.Add("drawn", host.DrawnFrames() - drawnBefore);
    reply.Add("drawCalls", Display::DrawCalls());
}

} // namespace Playtest
