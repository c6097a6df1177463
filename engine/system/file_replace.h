#pragma once

#include <filesystem>
#include <string_view>

#include "engine/system/document_store.h"

namespace engine {

/// Replaces `file` with `content` in one step: the bytes go to a fresh file
/// beside it (FILE.partial), are made to last through `store` and are then
/// renamed over it, so a crash or a power cut leaves the old file or the new
/// one, never half of one. Whatever stood at the partial name is removed
/// first and never followed or waited on (a link, a pipe). False when any
/// step fails; the old file then stays as it was and no partial file is left.
bool replaceFile(const std::filesystem::path& file, std::string_view content, DocumentStore& store);

}  // namespace engine
