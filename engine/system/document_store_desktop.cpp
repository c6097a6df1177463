#include "engine/system/document_store.h"

namespace engine {

namespace {

// Files on disk: a renamed file is already where the next run finds it.
class FolderStore final : public DocumentStore {
public:
    explicit FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder() const override { return folder_; }
    void flush() override {}

private:
    std::filesystem::path folder_;
};

std::filesystem::path defaultDocumentsFolder(const HostEnvironment& host, const std::string& name) {
    // Per the XDG rules a relative XDG_DATA_HOME is ignored.
    const std::filesystem::path dataHome = host.variable("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / name;
    const std::string home = host.variable("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / name;
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace

std::unique_ptr<DocumentStore> makeDocumentStore(const HostEnvironment& host, const ProductNames& product) {
    return std::make_unique<FolderStore>(defaultDocumentsFolder(host, product.documentsFolder));
}

}  // namespace engine
