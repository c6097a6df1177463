#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/backend/font_lookup.h"
#include "engine/display/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pictures and texts as textures of one SDL renderer. A picture is read
/// from the resource folder once per path, a text set once per distinct
/// font, size and words, for as long as something holds the texture: a
/// scene's pictures go when the scene is left and nothing shows them.
class SdlTextures : public TextureSource {
public:
    SdlTextures(SDL_Renderer* renderer, std::filesystem::path resources);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    Texture image(const std::string& path) override;
    Texture text(const TextStyle& style, const std::string& text) override;
    /// The SDL texture behind an id, or null.
    SDL_Texture* get(std::uint32_t id) const;
    int texturesCreated() const override { return created_; }
    /// Frees the textures nothing holds any more.
    void release();

    /// The face `family` resolves to on this system (or the font file it
    /// names), or, when that face lacks some glyph of `text`, the face the
    /// system offers for it.
    FontFace fontFor(const std::string& family, const std::string& text);

private:
    Texture keep(SDL_Texture* texture, bool opaque);
    // The cached texture again, with a fresh hold on it; none when it was freed.
    std::optional<Texture> reuse(const Texture& cached) const;

    struct Entry {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const void> lease;
    };

    SDL_Renderer* renderer_;
    std::filesystem::path resources_;
    std::map<std::uint32_t, Entry> textures_;
    // Without their leases: a cache entry must not keep its texture.
    std::map<std::string, Texture> images_;
    std::map<std::tuple<std::string, int, double, int, std::string>, Texture> texts_;
    std::unique_ptr<FontLookup> lookup_;
    std::map<std::pair<std::string, int>, void*> fonts_;  // TTF_Font*
    std::uint32_t nextId_ = 1;
    int created_ = 0;
};

}  // namespace engine
