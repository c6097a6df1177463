#include <emscripten.h>

#include "engine/system/document_store.h"

namespace engine {

namespace {

// The folder the page's start-up script mounts on IndexedDB and fills from
// it before the game starts (web/start.js).
constexpr const char* STORED_FOLDER = "/documents";

// A page is never exited, so every change is written through to IndexedDB
// at once; the page also flushes when it is hidden.
class IndexedDbStore final : public DocumentStore {
public:
    std::filesystem::path folder() const override { return STORED_FOLDER; }
    // The folder's flush writes the whole file through.
    bool syncFile(int) override { return true; }
    void flush(const std::filesystem::path&) override {
        EM_ASM({
            if (Module.fruitbearsFlushDocuments) Module.fruitbearsFlushDocuments();
        });
    }
};

}  // namespace

std::unique_ptr<DocumentStore> makeDocumentStore(const HostEnvironment&) { return std::make_unique<IndexedDbStore>(); }

}  // namespace engine
