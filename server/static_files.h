#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace service {

/// A file of the web folder, ready to send.
struct StaticFile {
    int fd = -1;                                 ///< the file itself (the caller closes it), unless `gzipped`
    std::uint64_t size = 0;                      ///< of the file, or of `gzipped`
    std::shared_ptr<const std::string> gzipped;  ///< the file compressed, when the client takes gzip
    std::string type;                            ///< Content-Type
    std::string etag;
    std::string cacheControl;
    bool compressible = false;  ///< its answers vary with Accept-Encoding
};

/// The static files of one folder (the browser build). A request path is
/// decoded once; one holding a NUL or another control character, a ".."
/// piece, or leading (through a link) out of the folder finds nothing.
/// Files of text-like kinds (pages, scripts, WebAssembly, data packages)
/// are compressed once per version and kept, up to MOST_GZIPPED_BYTES in all.
/// Names carrying a content hash ("game.3fa9c2d1.js") may be cached for a
/// year; everything else is revalidated by its ETag at each visit.
class StaticFiles {
public:
    /// Null (with `error`) when `folder` is not a folder.
    static std::unique_ptr<StaticFiles> open(const std::string& folder, std::string& error);

    /// The file for the raw request path ("/", "/fruitbears.wasm"), or
    /// nothing when there is none.
    std::optional<StaticFile> find(const std::string& rawPath, bool acceptsGzip);

    static constexpr std::size_t MOST_GZIPPED_BYTES = 128u << 20;

private:
    explicit StaticFiles(std::filesystem::path root) : root_(std::move(root)) {}
    std::shared_ptr<const std::string> gzippedCopy(int fd, const std::string& path, const std::string& version,
                                                   std::uint64_t size);
    /// The compressed copy kept of `path` when it is of `version`.
    std::shared_ptr<const std::string> keptCopy(const std::string& path, const std::string& version);

    std::filesystem::path root_;
    std::mutex mutex_;
    struct Gzipped {
        std::string version;
        std::shared_ptr<const std::string> bytes;
    };
    std::map<std::string, Gzipped> gzipped_;  // by path: the latest version compressed
    std::size_t gzippedBytes_ = 0;
};

/// The Content-Type of a file name; whether such files are worth compressing.
std::string contentTypeOf(const std::string& name, bool& compressible);

/// True when a piece of `name` between dots is a content hash: 8 or more
/// hexadecimal digits, at least one of them a digit and one a letter.
bool hasContentHash(const std::string& name);

}  // namespace service
