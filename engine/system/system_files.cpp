// The System's file helpers: names checked to stay inside their folder.
#include <fstream>
#include <iterator>
#include <limits>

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

constexpr std::uintmax_t NO_LIMIT = std::numeric_limits<std::uintmax_t>::max();

// The file's content, read only up to `limit` bytes (one more tells a file
// that grew meanwhile), so a huge file never costs more than the limit.
std::optional<std::string> readWhole(const std::optional<std::filesystem::path>& file, std::uintmax_t limit) {
    if (!file) return std::nullopt;
    std::error_code error;
    if (std::filesystem::is_regular_file(*file, error)) {
        const std::uintmax_t size = std::filesystem::file_size(*file, error);
        if (!error && size > limit) {
            log::notice("SYSTEM",
                        "cannot read " + file->string() + " (larger than " + std::to_string(limit) + " bytes)");
            return std::nullopt;
        }
        std::ifstream in(*file, std::ios::binary);
        std::string content;
        if (limit == NO_LIMIT) {
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            content.resize(std::size_t(limit) + 1);
            in.read(content.data(), std::streamsize(content.size()));
            content.resize(std::size_t(in.gcount()));
            if (content.size() > limit) in.setstate(std::ios::badbit);
        }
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
    return readWhole(inside(resources_, name), NO_LIMIT);
}

std::optional<std::string> System::readDocument(std::string_view name) const {
    return readWhole(inside(documents_, name), MAX_DOCUMENT_BYTES);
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
    store_->flush();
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
    store_->flush();
    return true;
}

bool System::renameDocument(std::string_view from, std::string_view to) {
    const std::optional<std::filesystem::path> source = inside(documents_, from);
    const std::optional<std::filesystem::path> target = inside(documents_, to);
    if (!source || !target) return false;
    std::error_code error;
    std::filesystem::rename(*source, *target, error);
    if (error) {
        log::notice("SYSTEM", "cannot rename " + source->string() + " to " + target->string());
        return false;
    }
    store_->flush();
    return true;
}

}  // namespace engine
