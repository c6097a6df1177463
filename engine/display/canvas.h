#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/geometry.h"

namespace engine {

/// What the backend learns of a texture once its pixels are read, shared by
/// every copy of the texture.
struct TextureState {
    /// Every pixel turned out fully opaque (a PNG with an alpha channel it
    /// does not use).
    bool opaque = false;
};

/// A picture the backend has loaded. An invalid texture (id 0) draws nothing.
struct Texture {
    std::uint32_t id = 0;
    int width = 0;
    int height = 0;
    /// No pixel lets anything show through, as the file declares it (a
    /// JPEG, a PNG without an alpha channel or a transparent colour).
    bool opaque = false;
    /// Held by everything that draws the texture: once the last holder lets
    /// go, the backend frees it (and reads it again when it is asked for).
    /// A picture's pixels are read the first time it is drawn.
    std::shared_ptr<TextureState> lease;
    /// Drawn at full alpha it needs no blending and hides what lies below it:
    /// opaque by its file, or found so when its pixels were read.
    bool isOpaque() const { return opaque || (lease && lease->opaque); }
    bool isValid() const { return id != 0; }
    bool operator==(const Texture&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// How a text is set. The font is a family name ("Helvetica") resolved by
/// the system's font matching, or a font file path.
struct TextStyle {
    std::string font = "Helvetica";
    double fontSize = 24;
    /// Lines wider than this wrap (0: one line per line break).
    double wrapWidth = 0;
    TextAlign align = TextAlign::Center;
};

/// Where display objects draw: the window, or the headless backend's
/// picture. Coordinates are the target's pixels.
class Canvas {
public:
    virtual ~Canvas() = default;
    /// Draws the `src` pixel box of `texture` onto the quad whose corners are
    /// the box's top-left, top-right, bottom-right and bottom-left; any
    /// affine transform (mirroring, rotation) is just another quad.
    virtual void drawTexture(const Texture& texture, const Bounds& src, const std::array<Point, 4>& quad,
                             Color tint) = 0;
    /// Fills triangles, three points each.
    virtual void fillTriangles(const std::vector<Point>& points, Color color) = 0;
    /// Draws nothing outside `box` (target pixels, inside any clip already
    /// pushed) until the matching popClip.
    virtual void pushClip(const Bounds& box) = 0;
    /// Ends the innermost pushClip.
    virtual void popClip() = 0;
};

/// Loads pictures and sets texts into textures, once per distinct input.
class TextureSource {
public:
    virtual ~TextureSource() = default;
    /// The picture at `path` inside the resource folder; an invalid texture,
    /// with one printed line, when it cannot be read.
    virtual Texture image(const std::string& path) = 0;
    /// `text` set in white in `style`; tinted when drawn.
    virtual Texture text(const TextStyle& style, const std::string& text) = 0;
    /// How many textures have been made so far: a frame that only moves
    /// what is already there makes none.
    virtual int texturesCreated() const = 0;
};

}  // namespace engine
