#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace kelmorath {

/// A static void method of the app's Java side, with at most one text argument.
struct JavaRequest {
    std::string javaClass; ///< without its package
    std::string method;
    std::optional<std::string> argument;
};

using StoreValue = std::variant<bool, int, float, std::string>;

/// Something that the game did, for a host that cares to know.
struct Notice {
    enum class Kind { Scene, Effect, Music, EffectStop, Store, Log, Missing };

    Kind kind;
    std::string name;
    bool loop = false; ///< of an effect or the music
    /// Of an effect or the music: its clip's length as decoded, 0 if it is missing or damaged. Known at once in game
    /// time; with speakers, only for a clip decoded by then.
    std::optional<double> seconds;
    StoreValue value; ///< of a store key
};

/// All that the game asks of whoever runs it. Every call is made on the frame loop and returns at once.
class Host {
public:
    virtual ~Host() = default;

    virtual void request(const JavaRequest& request) = 0;
    virtual void openUrl(const std::string& address) = 0;
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
    /// Empty where the host has none: then nothing is saved.
    virtual std::filesystem::path writableFolder() const = 0;

    /// By default, writes log lines to the standard error and lets the rest pass.
    virtual void notice(const Notice& notice);
};

Host& host();

} // namespace kelmorath
