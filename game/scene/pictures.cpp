/*
 * Chooses picture files by language: a language code is mapped to an artwork family, and that
 * family decides the folder and the ending of a worded picture's path.
 */
#include "game/scene/pictures.h"

namespace game {

Artwork artworkFor(const std::string& languageCode) {
    if (languageCode == "zh-Hant") return Artwork::TraditionalChinese;
    if (languageCode == "zh-Hans") return Artwork::SimplifiedChinese;
    if (languageCode == "ja") return Artwork::Japanese;
    return Artwork::English;
}

std::string worded(const std::string& folder, const std::string& base, Artwork artwork) {
    switch (artwork) {
        case Artwork::TraditionalChinese: return folder + "ZH-Hant/" + base + ".png";
        case Artwork::SimplifiedChinese: return folder + "ZH-Hans/" + base + "_sc.png";
        case Artwork::Japanese: return folder + "JA/" + base + "_ja.png";
        case Artwork::English: break;
    }
    return folder + "EN/" + base + "_e.png";
}

// The last dot is taken as the start of the extension: "a/b.png" becomes "a/b_over.png", while a
// path without a dot gets the ending at its very end.
std::string pressed(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return path + "_over";
    return path.substr(0, dot) + "_over" + path.substr(dot);
}

}  // namespace game
