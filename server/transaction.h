#pragma once

#include "server/store.h"

namespace service {

/// A database transaction on `Connection` (anything with run(sql) that
/// throws StoreError): begun at once, committed by commit(), rolled back
/// when left without, by an exception or an early return.
template <class Connection>
class Transaction {
public:
    Transaction(Connection& connection, const char* begin) : connection_(connection) { connection_.run(begin); }
    ~Transaction() {
        if (!open_) return;
        try {
            connection_.run("ROLLBACK");
        } catch (const StoreError&) {
            // The connection is gone, and the transaction with it.
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        connection_.run("COMMIT");
        open_ = false;
    }

private:
    Connection& connection_;
    bool open_ = true;
};

}  // namespace service
