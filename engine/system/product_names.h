#pragma once

#include <string>

namespace engine {

/// The names the platform pieces give the game's own things. Stored files
/// and peers know them (the documents folder, the identifier made from the
/// machine's, the page's start-up script), so a game keeps them the same
/// from release to release. The game gives them at start, in AppConfig.
struct ProductNames {
    /// The documents folder under the platform's data home ($XDG_DATA_HOME/NAME).
    std::string documentsFolder = "game";
    /// Sent as the User-Agent of every request the desktop makes.
    std::string userAgent = "game";
    /// Mixed into the machine id, so the device identifier tells nothing
    /// about it and matches no other program's.
    std::string deviceIdSalt = "game:device-id:v1";
    /// The page's start-up script offers Module.NAMELanguage, NAMEModel and
    /// NAMEFlushDocuments.
    std::string pageHooks = "game";
};

}  // namespace engine
