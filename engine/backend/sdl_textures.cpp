#include "engine/backend/sdl_textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {

SdlTextures::SdlTextures(SDL_Renderer* renderer, std::filesystem::path resources)
    : renderer_(renderer), resources_(std::move(resources)), lookup_(makeFontLookup(resources_)) {
    if (!TTF_WasInit() && TTF_Init() != 0) log::notice("TEXT", std::string("cannot start fonts: ") + TTF_GetError());
}

SdlTextures::~SdlTextures() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SdlTextures::get(std::uint32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void SdlTextures::release() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.lease.expired()) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
    // The caches forget what was freed; a picture that could not be read stays known, so it is reported once.
    const auto freed = [this](const Texture& t) { return t.isValid() && !textures_.count(t.id); };
    std::erase_if(images_, [&](const auto& cached) { return freed(cached.second); });
    std::erase_if(texts_, [&](const auto& cached) { return freed(cached.second); });
}

std::optional<Texture> SdlTextures::reuse(const Texture& cached) const {
    if (!cached.isValid()) return cached;
    auto it = textures_.find(cached.id);
    if (it == textures_.end()) return std::nullopt;
    Texture t = cached;
    t.lease = it->second.lease.lock();
    if (!t.lease) return std::nullopt;
    return t;
}

namespace {

// True when no pixel of the picture lets anything show through.
bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;  // no alpha at all (a JPEG)
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        for (int x = 0; x < surface->w && opaque; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            opaque = (pixel & surface->format->Amask) == surface->format->Amask;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

Texture SdlTextures::keep(SDL_Texture* texture, bool opaque) {
    if (!texture) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::uint32_t id = nextId_++;
    std::shared_ptr<const void> lease = std::make_shared<char>();
    textures_[id] = {texture, lease};
    ++created_;
    return {id, w, h, opaque, lease};
}

namespace {

// What a cache keeps of a texture: everything but the hold on it.
Texture unheld(Texture t) {
    t.lease.reset();
    return t;
}

}  // namespace

Texture SdlTextures::image(const std::string& path) {
    release();
    if (auto it = images_.find(path); it != images_.end())
        if (auto held = reuse(it->second)) return *held;
    const std::string file = (resources_ / path).string();
    SDL_Surface* surface = IMG_Load(file.c_str());
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) log::notice("IMAGE", "cannot load '" + path + "': " + (surface ? SDL_GetError() : IMG_GetError()));
    const bool opaque = texture && isOpaque(surface);
    SDL_FreeSurface(surface);
    // A missing picture is remembered too, so it is reported once.
    const Texture made = keep(texture, opaque);
    images_[path] = unheld(made);
    return made;
}

FontFace SdlTextures::fontFor(const std::string& family, const std::string& text) {
    if (std::filesystem::exists(family)) return {family, 0};  // a font file named directly
    return lookup_->faceFor(family, text);
}

Texture SdlTextures::text(const TextStyle& style, const std::string& text) {
    const int px = std::max(1, int(std::lround(style.fontSize)));
    const auto key = std::make_tuple(style.font, px, style.wrapWidth, int(style.align), text);
    release();
    if (auto cached = texts_.find(key); cached != texts_.end())
        if (auto held = reuse(cached->second)) return *held;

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
    const Texture made = keep(texture, false);
    texts_[key] = unheld(made);
    return made;
}

}  // namespace engine
