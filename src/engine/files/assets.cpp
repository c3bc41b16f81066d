#include "engine/files/assets.h"

#include "engine/host.h"
#include "engine/log.h"

#include <fstream>

namespace kelmorath {

namespace fs = std::filesystem;

bool Assets::exists(const std::string& name) const {
    std::error_code error;
    return fs::is_regular_file(folder_ / name, error);
}

std::optional<std::string> Assets::read(const std::string& name) {
    auto bytes = readFile(folder_ / name);
    if (!bytes) reportMissing(name, "no such file");
    return bytes;
}

void Assets::reportMissing(const std::string& name, std::string_view why) {
    if (!reported_.insert(name).second) return;
    host().notice({.kind = Notice::Kind::Missing, .name = name});
    logLine("cannot load \"{}\": {}", name, why);
}

std::string writablePath(const std::string& name) {
    return fs::absolute(host().writableFolder() / name).string();
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code writeWholeFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();

    std::error_code error;
    if (file) {
        fs::rename(draft, path, error);
    } else {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    return error;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    const std::error_code error = writeWholeFile(path, bytes);
    if (error) logLine("cannot write \"{}\": {}", path.string(), error.message());
    return !error;
}

} // namespace kelmorath
