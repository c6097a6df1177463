#include <fcntl.h>
#include <unistd.h>

#include "engine/system/document_store.h"

namespace engine {

namespace {

// Files on disk. A renamed file is where the next run finds it, but only
// once the file's bytes and then the folder's new entry are on the disk; till
// then a power cut can lose a write the game thinks it made.
class FolderStore final : public DocumentStore {
public:
    explicit FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder() const override { return folder_; }
    bool syncFile(int fd) override { return ::fsync(fd) == 0; }
    void flush(const std::filesystem::path& changedFolder) override {
        // Some file systems cannot sync a folder at all; the file itself is
        // on the disk by now, so that is no reason to call the write failed.
        const int fd = ::open(changedFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    }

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
