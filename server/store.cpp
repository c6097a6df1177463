/*
 * Picks the database backend from the start of the store's name; whatever lacks a PostgreSQL
 * prefix goes to SQLite.
 */
#include "server/store.h"

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace service {

std::unique_ptr<Store> openStore(const std::string& db, std::string& error) {
    if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0) return openPostgresStore(db, error);
    return openSqliteStore(db, error);
}

}  // namespace service
