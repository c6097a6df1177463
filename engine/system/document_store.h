#pragma once

#include <filesystem>
#include <memory>

#include "engine/system/host_environment.h"
#include "engine/system/product_names.h"

namespace engine {

/// Where the player's files live and how a change to them is made to last:
/// a folder on disk on the desktop, the browser's stored folder on the web.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;
    /// The folder the documents are read from and written to.
    virtual std::filesystem::path folder() const = 0;
    /// Called on a file just written, before it is renamed into place:
    /// makes its bytes last (on the desktop they reach the disk). False
    /// when they could not be made to.
    virtual bool syncFile(int fd) = 0;
    /// Called after every write, rename and removal in `changedFolder` (the
    /// folder or one inside it): makes the change survive a power cut, a
    /// closed page or a crash (a page is never exited, so nothing waits for
    /// an exit to save).
    virtual void flush(const std::filesystem::path& changedFolder) = 0;
};

/// The platform's store for `host`: on the desktop $XDG_DATA_HOME/NAME (or
/// ~/.local/share/NAME), NAME the product's documents folder; on the web a
/// folder kept in IndexedDB, flushed through the page's hook.
std::unique_ptr<DocumentStore> makeDocumentStore(const HostEnvironment& host, const ProductNames& product);

}  // namespace engine
