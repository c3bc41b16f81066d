/*
 * Turns one line of text into calls on a Driver and writes the outcome as JSON, one object to a
 * line. `execute` takes the first word as the command, `carryOut` looks it up, and the handler
 * pulls its own arguments from the same `Arguments` stream, so words are consumed strictly from
 * left to right. Bad input is reported by throwing std::invalid_argument, which `execute` turns
 * into an `error` field; other exceptions go on to its caller. Events gathered in `driver.events`
 * are printed first and the line with `done` last, so that line marks the end of an answer.
 */
#include "driver/protocol.h"

#include "app/scenes.h"
#include "bridge/callbacks.h"
#include "engine/audio/audio.h"
#include "engine/files/assets.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "host/jni/java_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kelmorath {
namespace {

using Json = nlohmann::ordered_json;

/// Reads a JSON value and keeps nothing of it, to see that it nests no deeper than a file of the pack may.
class NestingCheck : public nlohmann::json_sax<Json> {
public:
    // Tells a read that stopped for depth from one that met bad syntax, since sax_parse returns
    // false for both.
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*size*/) override { return open(); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*size*/) override { return open(); }
    bool end_array() override { return close(); }
    bool key(string_t& /*key*/) override { return true; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        // Stops the read without throwing; `Arguments::java` words the refusal itself.
        return false;
    }

private:
    bool open() {
        // A container at exactly kDeepestNesting still passes. The first one beyond it returns
        // false, which ends the parse at once, so no later call can reset the flag.
        tooDeep = ++depth_ > kDeepestNesting;
        return !tooDeep;
    }
    bool close() {
        --depth_;
        return true;
    }

    // Containers open at this point; a bare number or string leaves it at 0.
    int depth_ = 0;
};

/// A JSON string is the UTF-16 of a Java String, written out. The game gets it as the JNI host hands on a String.
std::string asJavaPassesIt(const std::string& text) {
    return utf8Of(utf16Of(text));
}

/// The words of a command. All are read, and `end` called, before anything is done.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips the blanks before the next word as a side effect. Asking again changes nothing, and at
    // the end of the line it keeps returning false.
    bool more() { return !(words_ >> std::ws).eof(); }

    void end() {
        if (more()) throw std::invalid_argument("too many arguments");
    }

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw std::invalid_argument("an argument is missing");
        return next;
    }

    /// Blanks and all.
    std::string rest() {
        std::string text = word();
        std::string tail;
        std::getline(words_, tail);
        // If the tail is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to
        // 0, so nothing is added. For "a b.png  " the word is "a", the last kept index of the tail
        // is 5, and the result is "a b.png".
        return text + tail.substr(0, tail.find_last_not_of(" \t\r") + 1);
    }

    // Takes the whole word or refuses it: "12px" stops early, and so does "1.5" when T is int.
    template <class T>
    static T parse(std::string_view text) {
        constexpr double kLargest = 1e6;
        T value{};
        const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
        // The negated comparison also refuses NaN, for which `<=` is false. Converting to double
        // before std::abs keeps the lowest int from overflowing.
        if (error != std::errc() || stop != text.end() || !(std::abs(static_cast<double>(value)) <= kLargest)) {
            throw std::invalid_argument("not a number in range: " + std::string(text));
        }
        return value;
    }

    double number() { return parse<double>(word()); }

    Vec2 point() {
        const double x = number();
        return {x, number()};
    }

    /// An argument of a Java call: one JSON value, of the type that Java passes.
    template <class T>
    T java() {
        Json value;
        if (!more()) throw std::invalid_argument("an argument is missing");
        // Printing a value, as a refusal does, takes a call for each level: its nesting is bounded before it is read.
        const auto start = words_.tellg();
        // The last argument of sax_parse turns strict mode off, so the read ends after one value
        // and leaves the rest of the line for the arguments that follow.
        NestingCheck check;
        if (!Json::sax_parse(words_, &check, Json::input_format_t::json, false)) {
            throw std::invalid_argument(check.tooDeep ? "nested deeper than " + std::to_string(kDeepestNesting)
                                                      : "not JSON");
        }
        // The check may have run into the end of the line and left the stream in that state. It is
        // cleared and wound back so that the same text can be read again, this time into `value`.
        words_.clear();
        words_.seekg(start);
        words_ >> value;
        const auto refuse = [&](const char* wanted) {
            throw std::invalid_argument(std::string("not ") + wanted + ": " + value.dump());
        };
        // The type is checked before get<T>, which would cut 1.5 down to 1 in a list of ints, and
        // would report other mismatches with an exception that `execute` does not catch.
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) refuse("true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) refuse("a string");
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            if (!value.is_array() || !std::ranges::all_of(value, &Json::is_string)) refuse("a list of strings");
        } else {
            // A callback with a parameter of some further type stops the build here until a branch
            // is written for it.
            static_assert(std::is_same_v<T, std::vector<int>>);
            const auto isInt = [](const Json& element) {
                // Without the range test, 2147483648 would be narrowed silently to another int. An
                // empty list passes.
                return element.is_number_integer() && element >= std::numeric_limits<int>::min() &&
                       element <= std::numeric_limits<int>::max();
            };
            if (!value.is_array() || !std::ranges::all_of(value, isInt)) refuse("a list of ints");
        }
        T argument = value.get<T>();
        if constexpr (std::is_same_v<T, std::string>) {
            argument = asJavaPassesIt(argument);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            std::ranges::transform(argument, argument.begin(), asJavaPassesIt);
        }
        return argument;
    }

    // The value is read before the call is entered, so `last(number())` first reads the number and
    // then insists that the line ends there.
    template <class T>
    T last(T value) {
        end();
        return value;
    }

private:
    std::istringstream words_;
};

// Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

// Lists the tree flat, each parent before its children. `depth` is what lets a reader rebuild it:
// a node's parent is the nearest earlier entry whose depth is one less.
void describe(Node& node, int depth, Json& into) {
    const Rect box = node.screenBox();
    Json entry = {
        {"class", node.className()},
        {"depth", depth},
        {"tag", node.tag()},
        {"z", node.z()},
        {"x", rounded(node.x())},
        {"y", rounded(node.y())},
        {"scale_x", rounded(node.scale().x)},
        {"scale_y", rounded(node.scale().y)},
        {"rotation", rounded(node.rotation())},
        {"opacity", node.opacity()},
        {"visible", node.isShown()},
        {"box", {rounded(box.left()), rounded(box.bottom()), rounded(box.right()), rounded(box.top())}},
    };
    // An entry gets at most one of these fields. A sprite with no picture falls through to the
    // later tests and may end up with none.
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && !sprite->picture().empty()) {
        entry["picture"] = sprite->picture();
    } else if (auto* label = dynamic_cast<Label*>(&node)) {
        entry["text"] = label->text();
    } else if (auto* skeleton = dynamic_cast<Skeleton*>(&node); skeleton && !skeleton->animation().empty()) {
        entry["animation"] = skeleton->animation();
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(&node); particles && !particles->file().empty()) {
        entry["particles"] = particles->file();
    }
    into.push_back(std::move(entry));
    for (Node* child : node.children()) describe(*child, depth + 1, into);
}

Json describe(const Driver::Event& event) {
    Json line = {{"t", rounded(event.time)}, {"event", event.kind}, {"name", event.name}};
    if (event.kind == "effect" || event.kind == "music") line["loop"] = event.loop;
    // Tests whether there is a value, not what it is: a time of 0 is still printed, and a missing
    // key means that none was set.
    if (event.seconds) line["seconds"] = rounded(*event.seconds);
    // The visit writes the alternative that is held, so the JSON value takes its type from the
    // stored one.
    if (event.kind == "store") std::visit([&](const auto& value) { line["value"] = value; }, event.value);
    if (event.argument) line["argument"] = *event.argument;
    return line;
}

// Frame times and draw calls come from `stats`; node count, memory and volumes are read at the
// moment of the call.
Json describe(const Driver::Stats& stats) {
    return {{"frames", stats.frames.count()},
            {"frame_ms_p50", rounded(stats.frames.percentile(50))},
            {"frame_ms_p99", rounded(stats.frames.percentile(99))},
            {"draw_calls_max", stats.mostDrawCalls},
            {"live_nodes", Node::liveCount()},
            {"rss_mb", rounded(residentMegabytes())},
            {"music_volume", rounded(audio().musicVolume())},
            {"effects_volume", rounded(audio().effectsVolume())}};
}

// Settings are gathered in full before the driver is touched, so a bad one opens nothing.
void open(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    Driver::Globals globals;
    while (arguments.more()) {
        const std::string setting = arguments.word();
        // Splits at the first equals sign: "LEVEL=3" gives "LEVEL" and 3, while "A=1=2" leaves
        // "1=2", which `parse` refuses.
        const auto equals = setting.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("not GLOBAL=INT: " + setting);
        globals[setting.substr(0, equals)] = Arguments::parse<int>(setting.substr(equals + 1));
    }
    driver.open(name, globals);
}

// Serves down, move and up, which differ only in the member called. The int after the point is
// optional: "10 20" passes 0 and "10 20 1" passes 1.
void touch(Driver& driver, void (Driver::*event)(Vec2, int), Arguments& arguments) {
    const Vec2 point = arguments.point();
    (driver.*event)(point, arguments.last(arguments.more() ? Arguments::parse<int>(arguments.word()) : 0));
}

void drag(Driver& driver, Arguments& arguments) {
    // Numbers are taken in pairs, so "0 0 100 50" is two points. An odd count throws in `point`
    // before the drag starts.
    std::vector<Vec2> path;
    while (arguments.more()) path.push_back(arguments.point());
    driver.drag(path);
}

void wait(Driver& driver, Arguments& arguments) {
    const Seconds duration = arguments.last(arguments.number());
    // Zero is allowed, and NaN cannot get this far because `parse` refuses it.
    if (duration < 0) throw std::invalid_argument("time does not run backwards");
    driver.wait(duration);
}

/// Reads the arguments that the callback takes, in order, and then calls it.
template <class... Parameters>
std::function<void()> javaCall(Arguments& arguments, void (*callback)(Parameters...)) {
    // Nothing is read until the returned function runs. It holds `arguments` by reference, so it
    // must not outlive them.
    return [&arguments, callback] {
        // A braced list reads them from left to right.
        std::tuple<std::decay_t<Parameters>...> values{arguments.java<std::decay_t<Parameters>>()...};
        // Extra words are refused before the callback runs, so a bad line never reaches it.
        arguments.end();
        std::apply(callback, std::move(values));
    };
}

/// As the Java side calls a native: the callback posts to the frame loop, and one step runs what it posted.
void callFromJava(Driver& driver, Arguments& arguments) {
    // Building the table consumes no words: the chosen entry reads its arguments only when called
    // below, after the name has been taken.
    const std::map<std::string_view, std::function<void()>> natives = {
        {"getMorePath", javaCall(arguments, callbacks::getMorePath)},
        {"getMoreAppImgPath", javaCall(arguments, callbacks::getMoreAppImgPath)},
        {"getMoreAppBtnImgPath", javaCall(arguments, callbacks::getMoreAppBtnImgPath)},
        {"getMoreAppExtras", javaCall(arguments, callbacks::getMoreAppExtras)},
        {"isMoreAppShowFromService", javaCall(arguments, callbacks::isMoreAppShowFromService)},
        {"isshowFullAdAtLevelScreenFromService", javaCall(arguments, callbacks::isshowFullAdAtLevelScreenFromService)},
        {"isAdLoadFirstTimeAtLevelFromService", javaCall(arguments, callbacks::isAdLoadFirstTimeAtLevelFromService)},
        {"FullAdClosedCallback", javaCall(arguments, callbacks::FullAdClosedCallback)},
        {"isAdColonyAdAvailable", javaCall(arguments, callbacks::isAdColonyAdAvailable)},
        {"AdColonyVideoShown", javaCall(arguments, callbacks::AdColonyVideoShown)},
        {"PauseView", javaCall(arguments, callbacks::PauseView)},
        {"ResumeView", javaCall(arguments, callbacks::ResumeView)},
        {"ScaleMyView", javaCall(arguments, callbacks::ScaleMyView)},
        {"getMountFilePath", javaCall(arguments, callbacks::getMountFilePath)},
    };
    const std::string name = arguments.word();
    const auto found = natives.find(name);
    if (found == natives.end()) throw std::invalid_argument("the bridge has no callback called " + name);
    found->second();
    driver.step();
}

Json sceneNames() {
    Json names = Json::array();
    for (const SceneEntry& entry : allScenes()) names.push_back(entry.name);
    return names;
}

Json nodes() {
    // With no running scene the answer is an empty list.
    Json list = Json::array();
    if (Scene* scene = director().runningScene()) describe(*scene, 0, list);
    return list;
}

/// Returns what the command adds to its closing line.
Json carryOut(Driver& driver, const std::string& command, Arguments& arguments) {
    // Handlers in this table must see to the end of the line themselves, through `last`, through
    // `end`, or by reading until nothing is left. Those in `bare` have it checked for them before
    // they run.
    const std::map<std::string_view, std::function<void()>> withArguments = {
        {"open", [&] { open(driver, arguments); }},
        {"wait", [&] { wait(driver, arguments); }},
        {"down", [&] { touch(driver, &Driver::down, arguments); }},
        {"move", [&] { touch(driver, &Driver::move, arguments); }},
        {"up", [&] { touch(driver, &Driver::up, arguments); }},
        {"tap", [&] { driver.tap(arguments.last(arguments.point())); }},
        {"drag", [&] { drag(driver, arguments); }},
        {"java", [&] { callFromJava(driver, arguments); }},
        {"tilt", [&] { driver.tilt(static_cast<float>(arguments.last(arguments.number()))); }},
        {"shot", [&] { driver.shot(arguments.rest()); }},
    };
    // Stays an empty object for commands with nothing to report, so that `execute` can merge it
    // either way. Scenes and nodes go under a key of their own, while stats replace the object and
    // so land directly in the closing line.
    Json added = Json::object();
    const std::map<std::string_view, std::function<void()>> bare = {
        {"back", [&] { driver.back(); }},
        {"background", [&] { driver.background(); }},
        {"foreground", [&] { driver.foreground(); }},
        {"multitouch", [] { input().setMultiTouch(true); }},
        {"draw", [&] { driver.draw(); }},
        {"scenes", [&] { added["scenes"] = sceneNames(); }},
        {"nodes", [&] { added["nodes"] = nodes(); }},
        {"stats", [&] { added = describe(driver.takeStats()); }},
    };

    if (const auto found = withArguments.find(command); found != withArguments.end()) {
        found->second();
    } else if (bare.contains(command)) {
        arguments.end();
        bare.at(command)();
    } else {
        throw std::invalid_argument("no such command");
    }
    return added;
}

void print(std::ostream& answers, const Json& line) {
    // An indent of -1 keeps the object on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    answers << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void printEvents(Driver& driver, std::ostream& answers) {
    // The list is emptied before printing begins, so no event is answered twice.
    for (const Driver::Event& event : std::exchange(driver.events, {})) print(answers, describe(event));
}

} // namespace

// Blank lines and lines starting with # count as good and get no answer at all, not even a closing
// line.
bool execute(Driver& driver, const std::string& line, std::ostream& answers) {
    Arguments arguments(line);
    if (!arguments.more()) return true;
    const std::string command = arguments.word();
    if (command.starts_with('#')) return true;

    Json added;
    try {
        added = carryOut(driver, command, arguments);
    } catch (const std::invalid_argument& error) {
        added = {{"error", error.what()}};
    }
    // Runs after a refusal too, so events raised before the error are not held over to the next
    // command.
    printEvents(driver, answers);
    Json closing = {{"done", command}, {"t", rounded(driver.time())}, {"scene", driver.sceneName()}};
    closing.update(added);
    print(answers, closing);
    // Lets a program that reads through a pipe see the whole answer before it sends the next line.
    answers.flush();
    return !added.contains("error");
}

void finish(Driver& driver, std::ostream& answers) {
    // Must come before printing, or the events raised by the shutdown would be lost. No closing
    // line follows them.
    driver.end();
    printEvents(driver, answers);
    answers.flush();
}

} // namespace kelmorath
