/*
 * Builds the empty stage that engine and toolkit tests run on, and the small assets they load. The
 * asset helpers write into the writable folder and return the path, so one can feed another: a
 * block loads the picture just made for it, and a skeleton is a picture, an atlas and a JSON file
 * under one name. The events of the first scene are cleared, so a test sees only its own. Opens of
 * files are counted from a non-blocking inotify handle.
 */
#include "support/stage_test.h"

#include "engine/files/assets.h"

#include <fmt/core.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>

namespace kelmorath {

Opens::Opens(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(watch_, folder.c_str(), IN_OPEN), 0);
}

Opens::~Opens() {
    close(watch_);
}

int Opens::of(std::string_view name) {
    int times = 0;
    std::array<char, 64 * (sizeof(inotify_event) + NAME_MAX + 1)> seen{};
    // Once the queue is empty, the non-blocking read returns -1, which ends the loop.
    for (ssize_t got = 0; (got = read(watch_, seen.data(), seen.size())) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(seen.data() + at);
            if (event->len > 0 && name == event->name) ++times;
            // Records differ in size: `len` counts the name with its padding, and is 0 for an
            // event of the folder itself.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return times;
}

StageTest::StageTest() : GameTest({.window = {1024, 768}}) {
    director().runScene(Scene::showing<Layer>());
    stage = dynamic_cast<Layer*>(director().runningScene()->layer());
    step();
    forgetEvents();
}

std::string StageTest::file(const std::string& name, std::string_view bytes) const {
    EXPECT_TRUE(replaceFile(writablePath(name), bytes));
    return writablePath(name);
}

std::string StageTest::picture(const std::string& name, glm::ivec2 size, Color left, std::optional<Color> right) const {
    Image image(size.x, size.y);
    // Pixels run row by row. In a picture 40 wide, pixel 65 is in column 25, past 20, so it takes
    // the right colour.
    for (int i = 0; Color & pixel : image.pixels) pixel = i++ % size.x < size.x / 2 ? left : right.value_or(left);
    EXPECT_TRUE(image.savePng(writablePath(name), Image::Alpha::Keep));
    return writablePath(name);
}

Sprite* StageTest::addBlock(Node* parent, Color color, Vec2 position, int z, glm::ivec2 size) const {
    // Colour and size are in the name, so blocks that differ do not overwrite each other's
    // picture.
    const auto name = fmt::format("block-{}-{}-{}-{}-{}x{}.png", color.r, color.g, color.b, color.a, size.x, size.y);
    auto* block = parent->add<Sprite>(z, picture(name, size, color));
    block->setPosition(position);
    return block;
}

std::string StageTest::skeleton(const std::string& name) const {
    // The atlas names its picture as a pack does, by a name in its own folder.
    const std::string image = std::filesystem::path(picture(name + ".png", {40, 20}, kRed, kBlue)).filename();
    // The raw string stops inside the quotes of the image name, which the last piece closes.
    file(name + ".atlas", R"({"regions": {"red": [2, 2, 16, 16]}, "image": ")" + image + "\"}");
    file(name + ".json", R"({
        "bones": [{"name": "arm"}, {"name": "wrist", "parent": "arm", "x": 100, "scale_x": 2}],
        "pictures": {"glove": {"region": "red", "width": 10, "height": 20}},
        "slots": [{"name": "hand", "bone": "wrist", "picture": "glove"}, {"name": "spare hand", "bone": "arm"}],
        "animations": [
            {"name": "Idle", "duration": 1},
            {"name": "Raise", "duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}},
            {"name": "Tap_1", "duration": 1, "bones": {"arm": {"translation": [[0, 0, 0], [1, 0, 60]]}}},
            {"name": "TAP2", "duration": 1, "slots": {"hand": {
                "color": [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]], "picture": [[0, "glove"], [0.75, null]]}}}]})");
    return writablePath(name);
}

bool StageTest::logged(std::string_view text) const {
    return std::ranges::any_of(namesOf("log"), [&](const auto& line) { return line.find(text) != std::string::npos; });
}

} // namespace kelmorath
