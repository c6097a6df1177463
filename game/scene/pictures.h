#pragma once

#include <string>

namespace game {

/// The four families of worded artwork. Every language code other than
/// the three Chinese and Japanese ones gets the English pictures.
enum class Artwork { TraditionalChinese, SimplifiedChinese, Japanese, English };

Artwork artworkFor(const std::string& languageCode);

/// A worded picture in its language folder: worded("Pic/Menu/", "level03",
/// Japanese) is "Pic/Menu/JA/level03_ja.png"; traditional Chinese has no
/// ending ("Pic/Menu/ZH-Hant/level03.png").
std::string worded(const std::string& folder, const std::string& base, Artwork artwork);

/// The pressed look of a picture: "_over" before the extension.
std::string pressed(const std::string& path);

}  // namespace game
