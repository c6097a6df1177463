#include "engine/backend/sdl_textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {

SdlTextures::SdlTextures(SDL_Renderer* renderer, std::filesystem::path resources)
    : renderer_(renderer), resources_(std::move(resources)) {
    if (!TTF_WasInit() && TTF_Init() != 0) log::notice("TEXT", std::string("cannot start fonts: ") + TTF_GetError());
}

SdlTextures::~SdlTextures() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    for (auto& [family, face] : families_)
        if (face.coverage) FcCharSetDestroy(static_cast<FcCharSet*>(face.coverage));
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTextures::get(std::uint32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

Texture SdlTextures::keep(SDL_Texture* texture) {
    if (!texture) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::uint32_t id = nextId_++;
    textures_[id] = texture;
    return {id, w, h};
}

Texture SdlTextures::image(const std::string& path) {
    auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    const std::string file = (resources_ / path).string();
    SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
    if (!texture) log::notice("IMAGE", "cannot load '" + path + "': " + IMG_GetError());
    // A missing picture is remembered too, so it is reported once.
    return images_[path] = keep(texture);
}

namespace {

// The code points of a UTF-8 text (malformed bytes are skipped).
std::vector<FcChar32> codePoints(const std::string& text) {
    std::vector<FcChar32> out;
    const auto* p = reinterpret_cast<const FcChar8*>(text.data());
    int left = int(text.size());
    while (left > 0) {
        FcChar32 c = 0;
        const int used = FcUtf8ToUcs4(p, &c, left);
        if (used <= 0) {
            ++p;
            --left;
            continue;
        }
        if (c > ' ') out.push_back(c);
        p += used;
        left -= used;
    }
    return out;
}

// The best face for `family`, and, when `text` is given, one that also has
// every glyph of it: fontconfig falls back to a font that covers the text.
SdlTextures::FontFace matchFace(const std::string& family, const std::vector<FcChar32>& needed) {
    SdlTextures::FontFace face;
    if (!FcInit()) return face;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSet* charset = nullptr;
    if (!needed.empty()) {
        charset = FcCharSetCreate();
        for (FcChar32 c : needed) FcCharSetAddChar(charset, c);
        FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) face.file = reinterpret_cast<char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        FcCharSet* covered = nullptr;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &covered) == FcResultMatch)
            face.coverage = FcCharSetCopy(covered);
        FcPatternDestroy(match);
    }
    if (charset) FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    return face;
}

bool covers(const SdlTextures::FontFace& face, const std::vector<FcChar32>& needed) {
    if (!face.coverage) return true;  // nothing known: take it as it is
    for (FcChar32 c : needed)
        if (!FcCharSetHasChar(static_cast<FcCharSet*>(face.coverage), c)) return false;
    return true;
}

}  // namespace

SdlTextures::FontFace SdlTextures::fontFor(const std::string& family, const std::string& text) {
    if (std::filesystem::exists(family)) return {family, 0, nullptr};  // a font file named directly
    auto it = families_.find(family);
    if (it == families_.end()) {
        it = families_.emplace(family, matchFace(family, {})).first;
        if (it->second.file.empty()) log::notice("TEXT", "no font found for '" + family + "'");
    }
    const auto needed = codePoints(text);
    if (covers(it->second, needed)) return it->second;
    // Chinese or Japanese words in a Latin family, say: a face that has them.
    FontFace fallback = matchFace(family, needed);
    if (fallback.coverage) FcCharSetDestroy(static_cast<FcCharSet*>(fallback.coverage));
    fallback.coverage = nullptr;
    return fallback.file.empty() ? it->second : fallback;
}

Texture SdlTextures::text(const TextStyle& style, const std::string& text) {
    const int px = std::max(1, int(std::lround(style.fontSize)));
    const auto key = std::make_tuple(style.font, px, style.wrapWidth, int(style.align), text);
    auto cached = texts_.find(key);
    if (cached != texts_.end()) return cached->second;

    const FontFace face = fontFor(style.font, text);
    const std::string& file = face.file;
    if (file.empty()) return texts_[key] = Texture{};
    void*& slot = fonts_[{file + "#" + std::to_string(face.index), px}];
    if (!slot) slot = TTF_OpenFontIndex(file.c_str(), px, face.index);
    TTF_Font* font = static_cast<TTF_Font*>(slot);
    if (!font) {
        log::notice("TEXT", "cannot open font '" + file + "': " + TTF_GetError());
        return texts_[key] = Texture{};
    }
    TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(std::max(0.0, std::round(style.wrapWidth))));
    if (!surface) {
        log::notice("TEXT", std::string("cannot set text: ") + TTF_GetError());
        return texts_[key] = Texture{};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texts_[key] = keep(texture);
}

}  // namespace engine
