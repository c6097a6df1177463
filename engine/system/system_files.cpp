// The System's file helpers: names checked to stay inside their folder.
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/system/system.h"

namespace engine {

namespace {

// The file `name` inside `folder`, or nothing (with a line) when the name
// could reach outside it.
std::optional<std::filesystem::path> inside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative(name);
    bool escapes = name.empty() || relative.has_root_path();
    for (const std::filesystem::path& part : relative) escapes = escapes || part == "..";
    if (escapes) {
        log::notice("SYSTEM", "refusing file name \"" + std::string(name) + "\" (it must stay inside its folder)");
        return std::nullopt;
    }
    return folder / relative;
}

std::optional<std::string> readWhole(const std::optional<std::filesystem::path>& file) {
    if (!file) return std::nullopt;
    std::error_code error;
    if (std::filesystem::is_regular_file(*file, error)) {
        std::ifstream in(*file, std::ios::binary);
        std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.is_open() && !in.bad()) return content;
    }
    log::notice("SYSTEM", "cannot read " + file->string());
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> System::resourcePath(std::string_view name) const {
    return inside(resources_, name);
}

std::optional<std::filesystem::path> System::documentPath(std::string_view name) const {
    return inside(documents_, name);
}

std::optional<std::string> System::readResource(std::string_view name) const {
    return readWhole(inside(resources_, name));
}

std::optional<std::string> System::readDocument(std::string_view name) const {
    return readWhole(inside(documents_, name));
}

bool System::writeDocument(std::string_view name, std::string_view content) {
    const std::optional<std::filesystem::path> file = inside(documents_, name);
    if (!file) return false;
    // Written beside the file and renamed over it, so it is never left half written.
    std::filesystem::path partial = *file;
    partial += ".partial";
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        written = !out.fail();
    }
    if (written) std::filesystem::rename(partial, *file, error);
    if (!written || error) {
        std::filesystem::remove(partial, error);
        log::notice("SYSTEM", "cannot write " + file->string());
        return false;
    }
    return true;
}

bool System::documentExists(std::string_view name) const {
    const std::optional<std::filesystem::path> file = inside(documents_, name);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

bool System::removeDocument(std::string_view name) {
    const std::optional<std::filesystem::path> file = inside(documents_, name);
    if (!file) return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error) || !std::filesystem::remove(*file, error)) {
        log::notice("SYSTEM", "cannot remove " + file->string());
        return false;
    }
    return true;
}

}  // namespace engine
