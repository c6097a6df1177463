// The System's file helpers: names checked to stay inside their folder.
#include "engine/core/log.h"
#include "engine/system/bounded_file.h"
#include "engine/system/file_replace.h"
#include "engine/system/system.h"

namespace engine {

namespace {

// The file `name` inside `folder`, or nothing (with a line) when the name
// could reach outside it.
std::optional<std::filesystem::path> inside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative(name);
    // An empty name would give the folder itself, and a rooted one such as "/tmp/a" would replace
    // the folder when the two are joined below, so both are refused first.
    bool escapes = name.empty() || relative.has_root_path();
    // The test goes component by component: "a..b" passes, while "saves/../x" is refused even
    // though it would end up inside the folder.
    for (const std::filesystem::path& part : relative) escapes = escapes || part == "..";
    if (escapes) {
        log::notice("SYSTEM", "refusing file name \"" + std::string(name) + "\" (it must stay inside its folder)");
        return std::nullopt;
    }
    return folder / relative;
}

// The file's content within `limits`, or nothing with a line saying why.
std::optional<std::string> readWhole(const std::optional<std::filesystem::path>& file, const FileLimits& limits) {
    // A refused name has had its line printed by inside(), so nothing more is said here.
    if (!file) return std::nullopt;
    std::string problem;
    std::optional<std::string> content = readBoundedFile(*file, limits, problem);
    if (!content)
        log::notice("SYSTEM", "cannot read " + file->string() + (problem.empty() ? "" : " (" + problem + ")"));
    return content;
}

}  // namespace

std::optional<std::filesystem::path> System::resourcePath(std::string_view name) const {
    return inside(resources_, name);
}

std::optional<std::filesystem::path> System::documentPath(std::string_view name) const {
    return inside(documents_, name);
}

std::optional<std::string> System::readResource(std::string_view name) const {
    return readWhole(inside(resources_, name), {.maxBytes = MAX_DOCUMENT_BYTES});
}

std::optional<std::string> System::readTextResource(std::string_view name) const {
    return readWhole(inside(resources_, name), {.maxBytes = MAX_DOCUMENT_BYTES, .maxLineBytes = MAX_LINE_BYTES});
}

std::optional<std::string> System::readDocument(std::string_view name) const {
    return readWhole(inside(documents_, name), {.maxBytes = MAX_DOCUMENT_BYTES});
}

// True means the file holds `content`, whether or not a write was needed. The name and the size
// are checked before the disk is touched.
bool System::writeDocument(std::string_view name, std::string_view content) {
    const std::optional<std::filesystem::path> file = inside(documents_, name);
    if (!file) return false;
    // What the next run would refuse to read is not written: the old file stays.
    if (content.size() > MAX_DOCUMENT_BYTES) {
        log::notice("SYSTEM", "cannot write " + file->string() + " (" + std::to_string(content.size()) +
                                  " bytes, more than the " + std::to_string(MAX_DOCUMENT_BYTES) + " a file may hold)");
        return false;
    }
    // The same bytes again (a start that changed nothing) cost neither a
    // write nor a wait for the disk.
    std::error_code error;
    std::string ignored;
    // symlink_status looks at the name itself, so a link is never compared and goes on to the
    // replacement. A failed read gives an empty optional, which equals no content, not even an
    // empty one, so it also leads to a write.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(*file, error)) &&
        readBoundedFile(*file, {.maxBytes = MAX_DOCUMENT_BYTES}, ignored) == content)
        return true;
    // A name such as "saves/a.txt" needs its subfolder first. The error is left unread, since
    // replaceFile decides the outcome.
    std::filesystem::create_directories(file->parent_path(), error);
    if (!replaceFile(*file, content, *store_)) {
        log::notice("SYSTEM", "cannot write " + file->string());
        return false;
    }
    return true;
}

bool System::documentExists(std::string_view name) const {
    const std::optional<std::filesystem::path> file = inside(documents_, name);
    std::error_code error;
    // A refused name, a missing file, a folder and a failed lookup all give false. Links are
    // followed here, so a link to a regular file counts.
    return file && std::filesystem::is_regular_file(*file, error);
}

bool System::removeDocument(std::string_view name) {
    const std::optional<std::filesystem::path> file = inside(documents_, name);
    if (!file) return false;
    std::error_code error;
    // The type is checked first because remove() would also delete an empty folder. A missing file
    // counts as a failure too.
    if (!std::filesystem::is_regular_file(*file, error) || !std::filesystem::remove(*file, error)) {
        log::notice("SYSTEM", "cannot remove " + file->string());
        return false;
    }
    store_->flush(file->parent_path());
    return true;
}

bool System::renameDocument(std::string_view from, std::string_view to) {
    const std::optional<std::filesystem::path> source = inside(documents_, from);
    const std::optional<std::filesystem::path> target = inside(documents_, to);
    if (!source || !target) return false;
    std::error_code error;
    // An existing file at the target is replaced. The target's folder is not created, so renaming
    // into a missing one fails.
    std::filesystem::rename(*source, *target, error);
    if (error) {
        log::notice("SYSTEM", "cannot rename " + source->string() + " to " + target->string());
        return false;
    }
    store_->flush(target->parent_path());
    return true;
}

}  // namespace engine
