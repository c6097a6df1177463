#pragma once

#include <memory>
#include <string>

#include "server/store.h"

namespace service {

/// The store in a PostgreSQL database ("postgresql://..."), which several
/// service processes may share. Null (with `error`) when it cannot be
/// reached or holds a newer schema.
std::unique_ptr<Store> openPostgresStore(const std::string& url, std::string& error);

/// `url` with its password (after the user name, or a password=
/// parameter) replaced by ***, for messages.
std::string redactedUrl(const std::string& url);

}  // namespace service
