// Fonts in the browser: the faces bundled with the game (a Latin face and a
// subset of a CJK face with every character the game's texts use), chosen
// by what they cover, as fontconfig chooses on the desktop.
#include <SDL_ttf.h>

#include <map>
#include <vector>

#include "engine/backend/font_lookup.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// In order of preference: the first that has every glyph of a text sets it.
constexpr const char* BUNDLED_FONTS[] = {"fonts/sans.ttf", "fonts/cjk.otf"};

// The code points of a UTF-8 text above the space (malformed bytes are skipped).
std::vector<Uint32> codePoints(const std::string& text) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        Uint32 c = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            wellFormed = wellFormed && (next >> 6) == 0x2;
            c = (c << 6) | (next & 0x3F);
        }
        i += wellFormed ? length : 1;
        if (wellFormed && c > ' ') out.push_back(c);
    }
    return out;
}

class BundledLookup final : public FontLookup {
public:
    explicit BundledLookup(const std::filesystem::path& resources) {
        if (!TTF_WasInit()) TTF_Init();
        for (const char* name : BUNDLED_FONTS) {
            const std::string file = (resources / name).string();
            // Opened once at any size, only to ask which glyphs it has.
            if (TTF_Font* font = TTF_OpenFont(file.c_str(), 16)) {
                faces_.push_back({file, font});
            } else {
                log::notice("TEXT", "cannot open the bundled font '" + file + "': " + TTF_GetError());
            }
        }
    }
    BundledLookup(const BundledLookup&) = delete;
    BundledLookup& operator=(const BundledLookup&) = delete;
    ~BundledLookup() override {
        for (const Face& face : faces_) TTF_CloseFont(face.font);
    }

    FontFace faceFor(const std::string&, const std::string& text) override {
        if (faces_.empty()) return {};
        const std::vector<Uint32> needed = codePoints(text);
        for (const Face& face : faces_) {
            bool coversAll = true;
            for (Uint32 c : needed) coversAll = coversAll && TTF_GlyphIsProvided32(face.font, c);
            if (coversAll) return {face.file, 0};
        }
        return {faces_.back().file, 0};  // the widest face shows what it has
    }

private:
    struct Face {
        std::string file;
        TTF_Font* font;
    };
    std::vector<Face> faces_;
};

}  // namespace

std::unique_ptr<FontLookup> makeFontLookup(const std::filesystem::path& resources) {
    return std::make_unique<BundledLookup>(resources);
}

}  // namespace engine
