#pragma once

#include <memory>
#include <string>

#include "server/store.h"

namespace service {

/// The store in an SQLite file (WAL journal), or in memory for the empty
/// name. Null (with `error`) when the file cannot be opened as a store;
/// a file that is not an SQLite database is left untouched.
std::unique_ptr<Store> openSqliteStore(const std::string& path, std::string& error);

}  // namespace service
