#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/store.h"

namespace service {

/// Reads the data file of the earlier JSON store ({"nextQ", "nextUid",
/// "installations", "pings", "clicks"}, times as "2026-12-24T00:00:00Z").
/// Nothing (with `error`) when it is not such a file.
std::optional<StoreData> parseStoreData(const std::string& text, std::string& error);

/// `data` in the same JSON form.
std::string storeDataJson(const StoreData& data);

/// "2026-12-24T00:00:00Z" for seconds since 1970.
std::string isoTime(std::int64_t time);
/// The seconds since 1970 of such a text; nothing for anything else.
std::optional<std::int64_t> parseIsoTime(const std::string& text);

}  // namespace service
