#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/backend/font_lookup.h"
#include "engine/display/canvas.h"
#include "engine/display/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Pictures and texts as textures of one SDL renderer. A picture's size and
/// opacity come from its file's header; its pixels are decoded and uploaded
/// only the first time it is drawn, so a picture that is covered, hidden or
/// never shown costs no texture. A picture is read once per path, a text
/// set once per distinct font, size and words, for as long as something
/// holds the texture: a scene's pictures go when the scene is left and
/// nothing shows them, and their pixels go when a new screen arrives
/// without them even while something still holds them.
class SdlTextures : public TextureSource {
public:
    SdlTextures(SDL_Renderer* renderer, std::filesystem::path resources);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    Texture image(const std::string& path) override;
    Texture text(const TextStyle& style, const std::string& text) override;
    /// The SDL texture behind an id, its picture decoded and uploaded the
    /// first time it is asked for; null when it cannot be (reported once).
    SDL_Texture* get(std::uint32_t id);
    int texturesCreated() const override { return created_; }
    /// Bytes of the textures alive now, and the most there ever were (four a pixel).
    std::size_t liveBytes() const { return liveBytes_; }
    std::size_t peakBytes() const { return peakBytes_; }
    /// Frees the textures nothing holds any more.
    void release();
    /// Called before `frame` is drawn. When it brings a new screen (a
    /// megabyte or more of pictures not made yet), the pictures it does not
    /// show give back their pixels first (the pictures of scenes left
    /// behind); they are read again if drawn again.
    void prepare(const DrawList& frame);

    /// The face `family` resolves to on this system (or the font file it
    /// names), or, when that face lacks some glyph of `text`, the face the
    /// system offers for it.
    FontFace fontFor(const std::string& family, const std::string& text);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<TextureState> lease;
        std::string path;  // the picture file, read again when its pixels were given back (none for a text)
        int width = 0;
        int height = 0;
        bool opaque = false;
        bool failed = false;  // its pixels could not be read
    };

    // Takes the entry under a new id and hands out the first hold on it.
    Texture keep(Entry entry);
    // The cached texture again, with a fresh hold on it; none when it was freed.
    std::optional<Texture> reuse(const Texture& cached) const;
    // Reads the picture's pixels into its texture.
    void make(Entry& entry);
    // A texture with the surface's pixels, converted a band of rows at a
    // time where the renderer wants another format.
    SDL_Texture* upload(SDL_Surface* surface);
    void destroy(Entry& entry);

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
    std::size_t liveBytes_ = 0;
    std::size_t peakBytes_ = 0;
    // Freed since the memory was last handed back; a megabyte makes it worth it.
    static constexpr std::size_t TRIM_BYTES = 1 << 20;
    static constexpr std::size_t NEW_SCREEN_BYTES = 1 << 20;
    std::size_t untrimmedBytes_ = 0;
};

}  // namespace engine
