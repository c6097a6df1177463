/*
 * Picks where each test's store lives: a path in the fixture's own temporary folder, or a new
 * database on the shared cluster.
 */
#include "store_fixture.h"

#include <cstdlib>

#include "postgres_cluster.h"

namespace service::testing {

void StoreTest::SetUp() {
    if (GetParam() == StoreKind::Sqlite) {
        db_ = (folder.path() / "service.db").string();
        return;
    }
    std::string why;
    PostgresCluster* cluster = PostgresCluster::shared(why);
    // Both macros return from SetUp, so a null cluster never reaches newDatabase().
    if (!cluster && std::getenv("FRUITBEARS_REQUIRE_POSTGRES")) GTEST_FAIL() << why;
    if (!cluster) GTEST_SKIP() << why;
    db_ = cluster->newDatabase();
}

std::string storeKindName(const ::testing::TestParamInfo<StoreKind>& info) { return nameOf(info.param); }

}  // namespace service::testing
