#include <emscripten.h>

#include <string>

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
    explicit IndexedDbStore(std::string flushHook) : flushHook_(std::move(flushHook)) {}
    std::filesystem::path folder() const override { return STORED_FOLDER; }
    // The folder's flush writes the whole file through.
    bool syncFile(int) override { return true; }
    void flush(const std::filesystem::path&) override {
        EM_ASM(
            {
                var flush = Module[UTF8ToString($0)];
                if (flush) flush();
            },
            flushHook_.c_str());
    }

private:
    std::string flushHook_;
};

}  // namespace

std::unique_ptr<DocumentStore> makeDocumentStore(const HostEnvironment&, const ProductNames& product) {
    return std::make_unique<IndexedDbStore>(product.pageHooks + "FlushDocuments");
}

}  // namespace engine
