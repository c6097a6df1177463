#include "engine/backend/sdl_textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/backend/freed_memory.h"
#include "engine/backend/picture_header.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// What a texture of that size holds, four bytes a pixel.
std::size_t textureBytes(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, std::filesystem::path resources)
    : renderer_(renderer), resources_(std::move(resources)), lookup_(makeFontLookup(resources_)) {
    if (!TTF_WasInit() && TTF_Init() != 0) log::notice("TEXT", std::string("cannot start fonts: ") + TTF_GetError());
}

SdlTextures::~SdlTextures() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    for (auto& [id, entry] : textures_) destroy(entry);
}

void SdlTextures::destroy(Entry& entry) {
    if (!entry.texture) return;
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    const std::size_t bytes = textureBytes(entry.width, entry.height);
    liveBytes_ -= bytes;
    untrimmedBytes_ += bytes;
}

SDL_Texture* SdlTextures::get(std::uint32_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.texture && !entry.failed) {
        // What nothing shows any more goes before anything new is made. The
        // GL renderer lets go of a freed texture only once it draws with
        // another, so what this frame has queued is drawn first: else the
        // last screen's pictures would stay alive beside the new ones.
        SDL_RenderFlush(renderer_);
        release();
        make(entry);
    }
    return entry.texture;
}

void SdlTextures::release() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.lease.expired()) {
            ++it;
            continue;
        }
        destroy(it->second);
        it = textures_.erase(it);
    }
    // Once a screen's worth of pictures is gone, its pages go back to the
    // system, rather than stay beside the next screen's.
    if (untrimmedBytes_ >= TRIM_BYTES) {
        returnFreedMemory();
        untrimmedBytes_ = 0;
    }
    // The caches forget what was freed; a picture that could not be read stays known, so it is reported once.
    const auto freed = [this](const Texture& t) { return t.isValid() && !textures_.count(t.id); };
    std::erase_if(images_, [&](const auto& cached) { return freed(cached.second); });
    std::erase_if(texts_, [&](const auto& cached) { return freed(cached.second); });
}

void SdlTextures::prepare(const DrawList& frame) {
    // Most frames bring no picture not made yet: they cost one look-up a picture.
    std::set<std::uint32_t> incoming;
    std::size_t incomingBytes = 0;
    for (const DrawCommand& c : frame.commands()) {
        if (c.kind != DrawCommand::Kind::Texture) continue;
        auto it = textures_.find(c.texture.id);
        if (it != textures_.end() && !it->second.texture && !it->second.failed && incoming.insert(c.texture.id).second)
            incomingBytes += textureBytes(c.texture.width, c.texture.height);
    }
    if (incomingBytes < NEW_SCREEN_BYTES) return;
    std::set<std::uint32_t> shown;
    for (const DrawCommand& c : frame.commands())
        if (c.kind == DrawCommand::Kind::Texture) shown.insert(c.texture.id);
    for (auto& [id, entry] : textures_)
        if (!entry.path.empty() && !shown.count(id)) destroy(entry);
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

Texture SdlTextures::keep(Entry entry) {
    const std::uint32_t id = nextId_++;
    auto lease = std::make_shared<TextureState>();
    entry.lease = lease;
    const Texture made{id, entry.width, entry.height, entry.opaque, lease};
    textures_[id] = std::move(entry);
    return made;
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
    const std::filesystem::path file = resources_ / path;
    std::optional<PictureHeader> header = readPictureHeader(file);
    if (!header) {
        // Not a PNG, JPEG or WebP: SDL_image may still read it, once now for its
        // size and again when it is drawn.
        if (SDL_Surface* surface = IMG_Load(file.string().c_str())) {
            header = boundedPictureHeader(std::uint32_t(surface->w), std::uint32_t(surface->h),
                                          !surface->format->Amask && !SDL_HasColorKey(surface));
            SDL_FreeSurface(surface);
        }
    }
    if (!header || header->width == 0) {
        const std::string why =
            header ? "its header is broken, or its sides are not 1 to " + std::to_string(MAX_PICTURE_SIDE) + " pixels"
                   : IMG_GetError();
        log::notice("IMAGE", "cannot load '" + path + "': " + why);
        return images_[path] = Texture{};  // remembered, so it is reported once
    }
    const Texture made =
        keep({.path = path, .width = header->width, .height = header->height, .opaque = header->opaque});
    images_[path] = unheld(made);
    return made;
}

namespace {

// True when the picture has an alpha channel and no pixel uses it.
bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return false;  // see-through by a palette or a colour key, as its file says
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

void SdlTextures::make(Entry& entry) {
    SDL_Surface* surface = IMG_Load((resources_ / entry.path).string().c_str());
    if (!surface) {
        log::notice("IMAGE", "cannot load '" + entry.path + "': " + IMG_GetError());
    } else if (surface->w != entry.width || surface->h != entry.height) {
        log::notice("IMAGE", "cannot load '" + entry.path + "': its pixels are not the size its header gives");
    } else {
        entry.texture = upload(surface);
        if (!entry.texture) log::notice("IMAGE", "cannot load '" + entry.path + "': " + SDL_GetError());
        if (auto state = entry.lease.lock(); state && !entry.opaque && !state->opaque && isOpaque(surface))
            state->opaque = true;
    }
    SDL_FreeSurface(surface);
    entry.failed = !entry.texture;
}

SDL_Texture* SdlTextures::upload(SDL_Surface* surface) {
    SDL_Texture* texture = nullptr;
    const Uint32 from = surface->format->format;
    if (SDL_ISPIXELFORMAT_INDEXED(from) || SDL_HasColorKey(surface)) {
        // Palettes and colour keys take SDL's own conversion (small pictures, in practice).
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
    } else {
        // The surface's own format when the renderer takes it, else the
        // renderer's first with (or without) alpha, as SDL itself would pick.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        const bool alpha = surface->format->Amask != 0;
        Uint32 to = SDL_PIXELFORMAT_UNKNOWN;
        for (Uint32 i = 0; i < info.num_texture_formats && to != from; ++i) {
            const Uint32 f = info.texture_formats[i];
            if (f == from || (to == SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_FOURCC(f) &&
                              bool(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha))
                to = f;
        }
        texture = SDL_CreateTexture(renderer_, to, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
        if (texture && to == from) {
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
        } else if (texture) {
            // A band of rows at a time: no second whole copy of the picture.
            constexpr int BAND_ROWS = 32;
            const int pitch = surface->w * SDL_BYTESPERPIXEL(to);
            std::vector<Uint8> band(std::size_t(pitch) * BAND_ROWS);
            for (int y = 0; y < surface->h && texture; y += BAND_ROWS) {
                const int rows = std::min(BAND_ROWS, surface->h - y);
                const SDL_Rect box{0, y, surface->w, rows};
                const Uint8* pixels = static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
                if (SDL_ConvertPixels(surface->w, rows, from, pixels, surface->pitch, to, band.data(), pitch) != 0 ||
                    SDL_UpdateTexture(texture, &box, band.data(), pitch) != 0) {
                    SDL_DestroyTexture(texture);
                    texture = nullptr;
                }
            }
        }
    }
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++created_;
    liveBytes_ += textureBytes(surface->w, surface->h);
    peakBytes_ = std::max(peakBytes_, liveBytes_);
    return texture;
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
    SDL_Texture* texture = upload(surface);
    Entry entry{.texture = texture, .width = surface->w, .height = surface->h, .failed = !texture};
    SDL_FreeSurface(surface);
    if (!texture) {
        log::notice("TEXT", std::string("cannot set text: ") + SDL_GetError());
        return texts_[key] = Texture{};
    }
    const Texture made = keep(std::move(entry));
    texts_[key] = unheld(made);
    return made;
}

}  // namespace engine
