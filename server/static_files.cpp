/*
 * Finds the file for a request path inside one folder and picks the form in which to send it.
 * StaticFiles::find checks the path piece by piece, resolves links, opens the file, and then tries
 * a brotli copy beside it, a gzip copy beside it, a gzip made here, and last the plain file. The
 * result carries either an open descriptor or shared bytes in memory, along with its headers.
 * Copies made here are kept in gzipped_ and counted in gzippedBytes_, both guarded by mutex_.
 */
#include "server/static_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "server/url_text.h"

namespace service {

namespace {

// Any byte a file name of the build never holds and a path trick may use.
bool safePiece(const std::string& piece) {
    if (piece == "..") return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and so as
    // below 0x20.
    for (const char c : piece)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return false;
    return true;
}

std::optional<std::string> gzipOf(const std::string& bytes) {
    z_stream stream{};
    // Window bits of 15 + 16 ask zlib for a gzip header and trailer instead of its own format.
    if (deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // deflateBound is the most the output can take, so one deflate call with Z_FINISH is enough,
    // and a result other than Z_STREAM_END is a failure.
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

// Whether the header's items take `name` ("br", "gzip;q=0.5"; not "gzip;q=0").
bool takes(const std::string& header, const std::string& name) {
    std::size_t start = 0;
    // With <=, an empty header still gives one empty item, which matches no name. After the last
    // item `start` is size + 1, which ends the loop.
    while (start <= header.size()) {
        const std::size_t comma = std::min(header.find(',', start), header.size());
        const std::string item = header.substr(start, comma - start);
        const std::size_t semicolon = std::min(item.find(';'), item.size());
        std::string token = item.substr(0, semicolon);
        // For a token of blanks alone both searches give npos: the first erase empties it, and
        // npos + 1 wraps to 0 in the second.
        token.erase(0, token.find_first_not_of(" \t"));
        token.erase(token.find_last_not_of(" \t") + 1);
        if (token == name) {
            // In "br;q=0.5" the search from the semicolon finds "q=" at 3, and strtod reads 0.5
            // from 5 on, so br is taken. "gzip;q=0" gives 0 and is refused. Without a q the name
            // is taken. The first item with the name decides.
            const std::size_t q = item.find("q=", semicolon);
            return q == std::string::npos || std::strtod(item.c_str() + q + 2, nullptr) > 0;
        }
        start = comma + 1;
    }
    return false;
}

// Equal times count as new enough. Nanoseconds matter only when the seconds are the same.
bool asNewAs(const struct stat& copy, const struct stat& file) {
    return copy.st_mtim.tv_sec > file.st_mtim.tv_sec ||
           (copy.st_mtim.tv_sec == file.st_mtim.tv_sec && copy.st_mtim.tv_nsec >= file.st_mtim.tv_nsec);
}

}  // namespace

AcceptedEncodings acceptedEncodings(const std::string& header) {
    return {.gzip = takes(header, "gzip"), .brotli = takes(header, "br")};
}

std::string contentTypeOf(const std::string& name, bool& compressible) {
    static const std::map<std::string, std::pair<const char*, bool>> TYPES = {
        {"html", {"text/html; charset=utf-8", true}},
        {"js", {"text/javascript; charset=utf-8", true}},
        {"mjs", {"text/javascript; charset=utf-8", true}},
        {"css", {"text/css; charset=utf-8", true}},
        {"json", {"application/json; charset=utf-8", true}},
        {"webmanifest", {"application/manifest+json", true}},
        {"wasm", {"application/wasm", true}},
        {"data", {"application/octet-stream", true}},
        {"svg", {"image/svg+xml", true}},
        {"txt", {"text/plain; charset=utf-8", true}},
        {"png", {"image/png", false}},
        {"jpg", {"image/jpeg", false}},
        {"jpeg", {"image/jpeg", false}},
        {"ico", {"image/x-icon", false}},
        {"ttf", {"font/ttf", true}},
        {"otf", {"font/otf", true}},
        {"woff2", {"font/woff2", false}},
        {"mp3", {"audio/mpeg", false}},
        {"ogg", {"audio/ogg", false}},
        {"wav", {"audio/wav", true}},
    };
    // Just the part after the last dot counts, and its case matters: "game.3fa9c2d1.js" is looked
    // up as "js", while "A.PNG" falls back to application/octet-stream, uncompressed.
    const std::size_t dot = name.rfind('.');
    const auto found = dot == std::string::npos ? TYPES.end() : TYPES.find(name.substr(dot + 1));
    compressible = found != TYPES.end() && found->second.second;
    return found == TYPES.end() ? "application/octet-stream" : found->second.first;
}

bool hasContentHash(const std::string& name) {
    std::size_t start = 0;
    while (start < name.size()) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        const std::string piece = name.substr(start, dot - start);
        const bool hex = piece.size() >= 8 && piece.find_first_not_of("0123456789abcdef") == std::string::npos;
        // In "game.3fa9c2d1.js" the second piece passes. "deadbeef" lacks a digit and "12345678" a
        // letter, so plain words and numbers don't count. A dot must follow, so the last piece is
        // not taken for a hash.
        if (hex && piece.find_first_of("0123456789") != std::string::npos &&
            piece.find_first_of("abcdef") != std::string::npos && dot < name.size())
            return true;
        start = dot + 1;
    }
    return false;
}

std::unique_ptr<StaticFiles> StaticFiles::open(const std::string& folder, std::string& error) {
    std::error_code failed;
    // find compares resolved paths with this root, so the root must have its own links resolved
    // too.
    const std::filesystem::path root = std::filesystem::canonical(folder, failed);
    if (failed || !std::filesystem::is_directory(root)) {
        error = "not a folder: " + folder;
        return nullptr;
    }
    return std::unique_ptr<StaticFiles>(new StaticFiles(root));
}

std::optional<StaticFile> StaticFiles::find(const std::string& rawPath, AcceptedEncodings accepted) {
    const std::optional<std::string> path = percentDecoded(rawPath);
    if (!path || path->empty() || path->front() != '/') return std::nullopt;
    std::filesystem::path wanted = root_;
    std::size_t start = 1;
    while (start <= path->size()) {
        const std::size_t slash = std::min(path->find('/', start), path->size());
        const std::string piece = path->substr(start, slash - start);
        if (!safePiece(piece)) return std::nullopt;
        // Empty and "." pieces are dropped: "/a//./b" becomes a/b under the root. A piece holds no
        // slash, so /= can't take it for an absolute path and replace the root.
        if (!piece.empty() && piece != ".") wanted /= piece;
        start = slash + 1;
    }
    if (path->back() == '/') wanted /= "index.html";
    // The file as the links lead: it must still lie inside the folder.
    std::error_code failed;
    const std::filesystem::path real = std::filesystem::canonical(wanted, failed);
    if (failed) return std::nullopt;
    // The slash at the end keeps a neighbour such as "/srv/web2" from passing as part of
    // "/srv/web".
    const std::string inside = root_.string() + "/";
    if (real.string().compare(0, inside.size(), inside) != 0) return std::nullopt;

    // `real` has no links left, so O_NOFOLLOW fails just when its last part has become a link
    // since. Size and time are then taken from the descriptor, so they describe the file that was
    // opened.
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat info {};
    if (fd < 0) return std::nullopt;
    // A folder can be opened for reading too, so it is turned away here; "/docs" without its slash
    // does not lead to its index.html.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    StaticFile file;
    file.fd = fd;
    file.size = std::uint64_t(info.st_size);
    file.type = contentTypeOf(real.filename().string(), file.compressible);
    // Size and modification time, as "1200-55.7", serve both as the ETag and as the key that tells
    // whether a kept gzip copy is still current.
    const std::string version = std::to_string(info.st_size) + "-" + std::to_string(info.st_mtim.tv_sec) + "." +
                                std::to_string(info.st_mtim.tv_nsec);
    file.etag = "\"" + version + "\"";
    file.cacheControl = hasContentHash(real.filename().string()) ? "public, max-age=31536000, immutable" : "no-cache";
    if (!file.compressible || file.size == 0) return file;
    // usePrecompressed leaves `file` as it was when it returns false, so the next choice starts
    // from the plain file.
    if ((accepted.brotli && usePrecompressed(file, real, info, ".br", "br")) ||
        (accepted.gzip && usePrecompressed(file, real, info, ".gz", "gzip")))
        return file;
    if (accepted.gzip) {
        file.gzipped = gzippedCopy(fd, real.string(), version, file.size);
        // The bytes are in memory now, so the descriptor is closed here and -1 marks that there is
        // none. If no copy could be made, the plain file goes out. The ETag gets a suffix because
        // the compressed bytes differ from the plain ones.
        if (file.gzipped) {
            ::close(fd);
            file.fd = -1;
            file.size = file.gzipped->size();
            file.etag = "\"" + version + "-gzip\"";
            file.encoding = "gzip";
        }
    }
    return file;
}

bool StaticFiles::usePrecompressed(StaticFile& file, const std::filesystem::path& real, const struct stat& info,
                                   const char* suffix, const char* encoding) const {
    // The copy as its links lead must lie inside the folder too.
    std::error_code failed;
    const std::filesystem::path copy = std::filesystem::canonical(real.string() + suffix, failed);
    if (failed || copy.string().compare(0, root_.string().size() + 1, root_.string() + "/") != 0) return false;
    const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat copyInfo {};
    if (::fstat(fd, &copyInfo) != 0 || !S_ISREG(copyInfo.st_mode) || !asNewAs(copyInfo, info)) {
        ::close(fd);
        return false;
    }
    ::close(file.fd);
    // The plain file's descriptor is closed only after the copy has passed each check; from here
    // `file` owns the new one. Type and cache rules stay those of the original name.
    file.fd = fd;
    file.size = std::uint64_t(copyInfo.st_size);
    file.encoding = encoding;
    file.etag = "\"" + std::to_string(copyInfo.st_size) + "-" + std::to_string(copyInfo.st_mtim.tv_sec) + "." +
                std::to_string(copyInfo.st_mtim.tv_nsec) + "-" + encoding + "\"";
    return true;
}

// The caller must hold mutex_. A copy of another version counts as none.
std::shared_ptr<const std::string> StaticFiles::keptCopy(const std::string& path, const std::string& version) {
    const auto found = gzipped_.find(path);
    return found != gzipped_.end() && found->second.version == version ? found->second.bytes : nullptr;
}

std::shared_ptr<const std::string> StaticFiles::gzippedCopy(int fd, const std::string& path, const std::string& version,
                                                            std::uint64_t size) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto kept = keptCopy(path, version)) return kept;
        // The plain size stands in for the packed size, not yet known, so reading and packing are
        // skipped when the room might not suffice.
        if (gzippedBytes_ + size > MOST_GZIPPED_BYTES) return nullptr;
    }
    std::string bytes(size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        // pread leaves the descriptor's position alone, so the plain file can still be sent from
        // its start if this fails. It may return less than asked, hence the loop; 0 means the file
        // has become shorter.
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (got <= 0) return nullptr;
        done += std::size_t(got);
    }
    std::optional<std::string> packed = gzipOf(bytes);
    if (!packed) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    // Packing ran without the lock so that other requests could go on; another thread may have
    // stored the same version meanwhile, and its copy is used.
    if (auto kept = keptCopy(path, version)) return kept;
    Gzipped& slot = gzipped_[path];
    const std::size_t freed = slot.bytes ? slot.bytes->size() : 0;
    if (gzippedBytes_ - freed + packed->size() > MOST_GZIPPED_BYTES) return nullptr;
    // A new version replaces the old one in the count: with 50 MiB kept, swapping a 4 MiB copy for
    // one of 5 MiB gives 51. Answers still sending the old bytes hold their own shared_ptr to
    // them.
    gzippedBytes_ = gzippedBytes_ - freed + packed->size();
    slot = {version, std::make_shared<const std::string>(std::move(*packed))};
    return slot.bytes;
}

}  // namespace service
