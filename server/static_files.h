#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace service {

/// The compressed forms a client takes (its Accept-Encoding).
struct AcceptedEncodings {
    bool gzip = false;
    bool brotli = false;
};

/// A file of the web folder, ready to send.
struct StaticFile {
    int fd = -1;                                 ///< what to send (the caller closes it), unless `gzipped`
    std::uint64_t size = 0;                      ///< of what `fd` holds, or of `gzipped`
    std::shared_ptr<const std::string> gzipped;  ///< the file compressed here, when the client takes gzip
    std::string encoding;                        ///< Content-Encoding ("br", "gzip") or empty
    std::string type;                            ///< Content-Type
    std::string etag;
    std::string cacheControl;
    bool compressible = false;  ///< its answers vary with Accept-Encoding
};

/// The static files of one folder (the browser build). A request path is
/// decoded once; one holding a NUL or another control character, a ".."
/// piece, or leading (through a link) out of the folder finds nothing.
/// Files of text-like kinds (pages, scripts, WebAssembly, data packages)
/// go as their compressed copies beside them (FILE.br, FILE.gz, made when
/// the page is built) when those are at least as new as the file; without
/// them they are gzipped here once per version and kept, up to
/// MOST_GZIPPED_BYTES in all.
/// Names carrying a content hash ("game.3fa9c2d1.js") may be cached for a
/// year; everything else is revalidated by its ETag at each visit.
class StaticFiles {
public:
    /// Null (with `error`) when `folder` is not a folder.
    static std::unique_ptr<StaticFiles> open(const std::string& folder, std::string& error);

    /// The file for the raw request path ("/", "/fruitbears.wasm"), or
    /// nothing when there is none.
    std::optional<StaticFile> find(const std::string& rawPath, AcceptedEncodings accepted);

    static constexpr std::size_t MOST_GZIPPED_BYTES = 128u << 20;

private:
    explicit StaticFiles(std::filesystem::path root) : root_(std::move(root)) {}
    /// Makes `file` the copy of `real` compressed beforehand as `suffix`
    /// (".br", ".gz"), when there is one inside the folder and as new as `real`.
    bool usePrecompressed(StaticFile& file, const std::filesystem::path& real, const struct stat& info,
                          const char* suffix, const char* encoding) const;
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

/// What an Accept-Encoding header takes ("gzip, br", "br;q=0.5", not "gzip;q=0").
AcceptedEncodings acceptedEncodings(const std::string& header);

/// The Content-Type of a file name; whether such files are worth compressing.
std::string contentTypeOf(const std::string& name, bool& compressible);

/// True when a piece of `name` between dots is a content hash: 8 or more
/// hexadecimal digits, at least one of them a digit and one a letter.
bool hasContentHash(const std::string& name);

}  // namespace service
