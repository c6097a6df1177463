#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// A font file and the face inside it; an empty file when none was found.
struct FontFace {
    std::string file;
    int index = 0;
};

/// Finds the face to set a text in. The platform's lookup: fontconfig on the
/// desktop, the fonts bundled with the game on the web.
class FontLookup {
public:
    virtual ~FontLookup() = default;
    /// The face `family` resolves to, or, when that face lacks some glyph of
    /// `text`, a face that has them all.
    virtual FontFace faceFor(const std::string& family, const std::string& text) = 0;
};

/// The platform's lookup; `resources` is the game's resource folder (where
/// the web build keeps its fonts).
std::unique_ptr<FontLookup> makeFontLookup(const std::filesystem::path& resources);

}  // namespace engine
