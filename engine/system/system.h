#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/device_info.h"
#include "engine/system/document_store.h"
#include "engine/system/host_environment.h"
#include "engine/system/preferences.h"
#include "engine/system/system_options.h"
#include "engine/system/url_launcher.h"

namespace engine {

/// The game's view of the platform: device info, preferences, the resource
/// and documents folders with their files, opening links and asking to exit.
/// Everything is fixed at construction from the options and the host.
class System {
public:
    /// `builtInResources` is the resource folder unless --resources names
    /// another; `launcher` opens links and `store` keeps the documents (the
    /// platform's when null, named by `product`, whose salt also makes the
    /// device identifier).
    System(const SystemOptions& options, std::filesystem::path builtInResources,
           std::unique_ptr<UrlLauncher> launcher = nullptr, const HostEnvironment& host = HostEnvironment::current(),
           std::unique_ptr<DocumentStore> store = nullptr, const ProductNames& product = {});

    const DeviceInfo& deviceInfo() const { return device_; }
    const Preferences& preferences() const { return preferences_; }
    /// The read-only folder of pictures, sounds and data files.
    const std::filesystem::path& resourceFolder() const { return resources_; }
    /// The writable folder of the player's files; made when first written to.
    const std::filesystem::path& documentsFolder() const { return documents_; }

    // Files are named relative to their folder ("data/locale.txt"). A name
    // that is absolute or has a ".." part is refused with a printed line, as
    // is any failure below.

    /// The full path of a resource, for loaders that open files themselves.
    std::optional<std::filesystem::path> resourcePath(std::string_view name) const;
    /// The full path of a documents file (which need not exist yet).
    std::optional<std::filesystem::path> documentPath(std::string_view name) const;
    /// The most bytes a file read whole (a document, a data file among the
    /// resources) may have, and a document written may have: the game's
    /// files are small, and a huge one is damage, not data.
    static constexpr std::uintmax_t MAX_DOCUMENT_BYTES = 1 << 20;
    /// The longest line a text file read whole may have.
    static constexpr std::size_t MAX_LINE_BYTES = 4096;

    /// The whole content of a resource file; nothing (with a line) when it
    /// is larger than MAX_DOCUMENT_BYTES or not a regular file.
    std::optional<std::string> readResource(std::string_view name) const;
    /// As readResource, for a text file of lines: also nothing (with a line)
    /// when a line is longer than MAX_LINE_BYTES.
    std::optional<std::string> readTextResource(std::string_view name) const;
    /// The whole content of a documents file; nothing (with a line) when it
    /// is larger than MAX_DOCUMENT_BYTES or not a regular file.
    std::optional<std::string> readDocument(std::string_view name) const;
    /// Replaces a documents file with `content` in one step (a crash or a
    /// power cut leaves the old or the new file, never half of one), making
    /// folders as needed. Content larger than MAX_DOCUMENT_BYTES is refused
    /// with a line, the old file kept, as is any failure.
    bool writeDocument(std::string_view name, std::string_view content);
    /// Whether the documents file exists; prints nothing when it does not.
    bool documentExists(std::string_view name) const;
    /// Deletes a documents file; false (with a line) when there was none.
    bool removeDocument(std::string_view name);
    /// Renames a documents file, replacing `to`; false (with a line) when it cannot.
    bool renameDocument(std::string_view from, std::string_view to);

    /// Opens an http, https or mailto link (scheme in any case) through the
    /// launcher, or hands it to the link gate when there is one; anything
    /// else is refused with a printed line and false. `onOpened` runs once
    /// the link is really opened (after the gate let it through), never
    /// when it is not.
    bool openUrl(std::string_view url, std::function<void()> onOpened = {});
    /// Hands `allowed` to the link gate as a link would be (for what must
    /// not be reached by chance without leaving the game): it runs once the
    /// gate lets it through, at once when there is no gate.
    void askGate(std::function<void()> allowed);
    /// What stands before every link that leaves the game (a grown-up's
    /// check, say): it gets the link and the way to open it, and calls that
    /// once it lets the link through. Empty: links open at once.
    using LinkGate = std::function<void(const std::string& url, std::function<void()> open)>;
    void setLinkGate(LinkGate gate) { linkGate_ = std::move(gate); }

    /// Called every frame by the loop: collects the link openers that have ended.
    void update() { launcher_->update(); }

    /// Asks the frame loop to end the run; it reads exitRequested(). Where
    /// the host cannot exit (a page) the game plays on, and the host may
    /// leave in its own way (a page goes back to the one before it).
    void requestExit() {
        exitRequested_ = canExit_;
        leaveRequested_ = !canExit_;
    }
    bool exitRequested() const { return exitRequested_; }
    /// Whether the player asked to leave a run that cannot end itself since
    /// this was last asked.
    bool takeLeaveRequest() { return std::exchange(leaveRequested_, false); }

private:
    std::string deviceIdFor(const HostEnvironment& host, const std::string& salt);

    std::unique_ptr<DocumentStore> store_;
    std::filesystem::path resources_;
    std::filesystem::path documents_;
    Preferences preferences_;
    DeviceInfo device_;
    std::unique_ptr<UrlLauncher> launcher_;
    bool canExit_ = true;
    LinkGate linkGate_;
    bool exitRequested_ = false;
    bool leaveRequested_ = false;
};

}  // namespace engine
