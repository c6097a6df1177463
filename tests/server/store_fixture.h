#pragma once

// Tests that run once against each store: SQLite in a temporary folder and
// PostgreSQL in a throwaway cluster.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "system/temp_folder.h"

namespace service::testing {

enum class StoreKind { Sqlite, Postgres };

inline const char* nameOf(StoreKind kind) { return kind == StoreKind::Sqlite ? "Sqlite" : "Postgres"; }
inline void PrintTo(StoreKind kind, std::ostream* out) { *out << nameOf(kind); }

class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    /// Skips the test, with the reason, when PostgreSQL is asked for but
    /// missing; fails it instead when FRUITBEARS_REQUIRE_POSTGRES is set (CI).
    void SetUp() override;

    /// The --db of a fresh store of the kind under test.
    const std::string& db() const { return db_; }

    engine::testing::TempFolder folder;

private:
    std::string db_;
};

/// "Sqlite" or "Postgres", for the test names.
std::string storeKindName(const ::testing::TestParamInfo<StoreKind>& info);

#define FRUITBEARS_FOR_EACH_STORE(suite) \
    INSTANTIATE_TEST_SUITE_P(Stores, suite, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres), storeKindName)

}  // namespace service::testing
