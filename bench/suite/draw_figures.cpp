/*
 * Measures the CPU time of the engine's drawing and game updates and sets the drawing beside plain
 * SDL calls on the same software renderer. Each part builds its scene outside the timed work,
 * wraps our side and the raw side in functions that return milliseconds per frame or copy, and
 * hands both to alternate(). The result becomes a Figure appended to the caller's list. The level
 * part first records draw lists from one run and replays them for the raw side, while the script
 * part times whole runs with no baseline.
 */
#include "draw_figures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "busy_levels.h"
#include "engine/core/log.h"
#include "engine/display/draw_list.h"
#include "engine/script/script_runner.h"
#include "game/config.h"

namespace bench {

namespace {

// What a careful hand-written SDL program does with the same list: every
// picture copied or, turned or mirrored, drawn as two triangles; opaque
// pictures unblended.
void rawReplay(SDL_Renderer* renderer, engine::SdlTextures& textures, const engine::DrawList& list) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing is skipped when the list covers the whole target, as the old pixels are all painted
    // over.
    if (!list.coversTarget()) SDL_RenderClear(renderer);
    for (const engine::DrawCommand& c : list.commands()) {
        using Kind = engine::DrawCommand::Kind;
        if (c.kind == Kind::PushClip) {
            const SDL_Rect r{int(c.clip.xMin), int(c.clip.yMin), int(c.clip.xMax - c.clip.xMin),
                             int(c.clip.yMax - c.clip.yMin)};
            SDL_RenderSetClipRect(renderer, &r);
        } else if (c.kind == Kind::PopClip) {
            // Popping turns clipping off altogether, and a push replaces the clip rather than
            // narrowing it, so clips are taken to be one deep.
            SDL_RenderSetClipRect(renderer, nullptr);
        } else if (c.kind == Kind::Triangles) {
            const SDL_Color color{Uint8(c.tint.r * 255), Uint8(c.tint.g * 255), Uint8(c.tint.b * 255),
                                  Uint8(c.tint.a * 255)};
            std::vector<SDL_Vertex> v;
            for (const engine::Point& p : c.points) v.push_back({{float(p.x), float(p.y)}, color, {0, 0}});
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // Three points make a triangle and an unfinished one at the end is dropped: 8 points
            // give 8 / 3 * 3 = 6 vertices.
            SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size() / 3 * 3), nullptr, 0);
        } else {
            SDL_Texture* t = textures.get(c.texture.id);
            const Uint8 alpha = Uint8(c.tint.a * 255);
            // Going unblended takes both an opaque picture and full alpha. An opaque picture
            // tinted to alpha 0.5 gets 127 and must still be blended.
            SDL_SetTextureBlendMode(t, c.texture.isOpaque() && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // SDL keeps the colour and alpha modulation with the texture, so they are set for each
            // command; otherwise a tint would carry over to the next use of the same picture.
            SDL_SetTextureColorMod(t, Uint8(c.tint.r * 255), Uint8(c.tint.g * 255), Uint8(c.tint.b * 255));
            SDL_SetTextureAlphaMod(t, alpha);
            const SDL_Rect src{int(c.src.xMin), int(c.src.yMin), int(c.src.xMax - c.src.xMin),
                               int(c.src.yMax - c.src.yMin)};
            if (engine::isUpright(c.quad)) {
                // Corners run round the quad from corner 0, with corner 1 across and corner 3
                // down, so those three are enough for the size of an upright one.
                const SDL_FRect dst{float(c.quad[0].x), float(c.quad[0].y), float(c.quad[1].x - c.quad[0].x),
                                    float(c.quad[3].y - c.quad[0].y)};
                SDL_RenderCopyF(renderer, t, &src, &dst);
            } else {
                // SDL_RenderGeometry takes texture coordinates as fractions of the picture, not
                // pixels: a source from 30 to 90 in a picture 120 wide becomes 0.25 to 0.75.
                const float u0 = float(c.src.xMin / c.texture.width), u1 = float(c.src.xMax / c.texture.width);
                const float v0 = float(c.src.yMin / c.texture.height), v1 = float(c.src.yMax / c.texture.height);
                const SDL_Color col{255, 255, 255, alpha};
                const SDL_Vertex v[4] = {{{float(c.quad[0].x), float(c.quad[0].y)}, col, {u0, v0}},
                                         {{float(c.quad[1].x), float(c.quad[1].y)}, col, {u1, v0}},
                                         {{float(c.quad[2].x), float(c.quad[2].y)}, col, {u1, v1}},
                                         {{float(c.quad[3].x), float(c.quad[3].y)}, col, {u0, v1}}};
                // The two triangles share the diagonal from corner 0 to corner 2.
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer, t, v, 4, indices, 6);
            }
        }
    }
    // SDL may queue render calls until it presents, so this has to be inside the timed work for
    // the drawing itself to be counted.
    SDL_RenderPresent(renderer);
}

// Takes the display and overlay as they stand now, untransformed and over the full content size.
// The list refers to textures by id, so it can be replayed only with the textures of the app it
// came from.
engine::DrawList recordFrame(engine::App& app) {
    engine::DrawList list;
    const engine::Size size = app.display().contentSize();
    list.record(app.display(), app.overlay(), engine::Affine{}, {0, 0, size.width, size.height},
                engine::DrawMode::Fast);
    return list;
}

}  // namespace

void levelFigures(int rounds, std::vector<Figure>& out) {
    for (int level = 1; level <= 3; ++level) {
        const std::string name = "level" + std::to_string(level);
        // The pictures of the busy second, once, for the raw side to play.
        auto recorded = makeBusyLevel(level);
        // The turns below make the level again without this check and count on the fixed seed to
        // get it busy the same way.
        if (!recorded) {
            std::fprintf(stderr, "bench: level %d never got busy\n", level);
            continue;
        }
        std::vector<engine::DrawList> frames;
        for (int f = 0; f < FRAMES; ++f) {
            // Only the input and the update run here; the list is then recorded from the resulting
            // display without drawing it.
            recorded->frame(f, false);
            frames.push_back(recordFrame(*recorded->app));
        }
        if (level == 1) {
            // The counts are those of the last frame of the second, not a sum or an average.
            const engine::DrawCounts counts = frames.back().counts();
            out.push_back({name + "_draw_calls", double(counts.drawCalls), {}, "count", ""});
            out.push_back({name + "_pixels_covered", counts.pixelsCovered, {}, "pixels", ""});
            out.push_back({name + "_off_exact_size", double(counts.offExactSize), {}, "count", ""});
        }
        // Each turn makes its own level, so it plays the same frames from the same start; making
        // it stays outside cpuMs(). The texture count is read after the level's first draw, so the
        // difference holds only textures created during the busy second.
        auto second = [&](bool draw) {
            auto busy = makeBusyLevel(level);
            const int before = busy->app->display().textures().texturesCreated();
            const double ms = cpuMs([&] {
                for (int f = 0; f < FRAMES; ++f) busy->frame(f, draw);
            });
            if (draw && level == 1)
                out.push_back({name + "_textures_created",
                               double(busy->app->display().textures().texturesCreated() - before),
                               {},
                               "count",
                               ""});
            return ms / FRAMES;
        };
        // Replays through the recorded level's own renderer and textures, which is why that level
        // is kept alive until the comparison is done.
        auto raw = [&] {
            return cpuMs([&] {
                       for (const engine::DrawList& list : frames)
                           rawReplay(recorded->backend->renderer(), recorded->backend->sdlTextures(), list);
                   }) /
                   FRAMES;
        };
        // A busy second is short work: twice the rounds.
        const Comparison draw = alternate(
            2 * rounds, [&] { return second(true); }, raw);
        // The update is timed by itself, without drawing and without a baseline, over as many
        // turns as the comparison.
        std::vector<double> updates;
        for (int r = 0; r < 2 * rounds; ++r) updates.push_back(second(false));
        // Our side of the draw figure includes the game update, since frame() runs both, while the
        // raw side only draws. The update figure tells how much of it that is.
        out.push_back(versus(name + "_draw", draw, "ms cpu", "raw SDL, same pictures"));
        out.push_back({name + "_update", spreadOf(updates), {}, "ms cpu", ""});
    }
    // Keep one textures_created figure (the first round's) for level 1.
    bool seen = false;
    // Each drawn turn added an entry, the warm-up one too: with 5 rounds that is 11, of which 10
    // go. The flag is captured by reference so that it holds even if the algorithm copies the
    // predicate.
    std::erase_if(out, [&](const Figure& f) {
        if (f.name != "level1_textures_created") return false;
        const bool drop = seen;
        seen = true;
        return drop;
    });
}

engine::Point spriteSpot(int i, bool fractional) {
    // The steps wrap within the screen: x stays in 60 to 899 and y in 60 to 1219. Sprite 30 has
    // 1110 % 840 = 270 and 1590 % 1160 = 430, so it stands at 330, 490. A pair of remainders comes
    // back only after 24360 sprites, so no two of the ten thousand share a spot.
    const double x = 60 + (i * 37) % 840, y = 60 + (i * 53) % 1160;
    return fractional ? engine::Point{x + 0.37, y + 0.61} : engine::Point{x, y};
}

void spriteFigures(int rounds, const std::string& scratch, std::vector<Figure>& out) {
    const engine::AppConfig config = game::appConfig();
    const std::filesystem::path folder(scratch);
    std::filesystem::create_directories(folder);
    // Overwriting lets a second run use the same scratch folder.
    std::filesystem::copy_file(std::filesystem::path(config.resourcesDir) / "Pic/AI/finger.png", folder / "sprite.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::filesystem::path(config.resourcesDir) / "Pic/Game1/level01_background.jpg",
                               folder / "full.jpg", std::filesystem::copy_options::overwrite_existing);
    // The same picture as an opaque PNG with an alpha channel.
    SDL_Surface* jpeg = IMG_Load((folder / "full.jpg").c_str());
    // Each step runs only if the one before gave a surface, and SDL_FreeSurface accepts null, so
    // the two frees below need no check.
    SDL_Surface* rgba = jpeg ? SDL_ConvertSurfaceFormat(jpeg, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) IMG_SavePNG(rgba, (folder / "full.png").c_str());
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(jpeg);

    // The scratch folder serves as the resources folder, so the pictures must be in place before
    // the displays below ask for them by name.
    engine::HeadlessBackend backend(config.contentSize, folder.string());
    SDL_Renderer* renderer = backend.renderer();
    auto overlay = engine::Group::create();

    for (int n : {100, 1000, 10000}) {
        // Up to a thousand sprites, a turn is one frame and a round ten
        // turns; ten thousand take two frames a turn, one turn a round.
        const int repeats = n >= 10000 ? 2 : 1;
        const int turns = n >= 10000 ? 1 : SHORT_TURNS_PER_ROUND;
        for (bool fractional : {false, true}) {
            engine::Display display(backend.textures(), config.contentSize);
            for (int i = 0; i < n; ++i) {
                auto image = display.newImage(nullptr, "sprite.png");
                const engine::Point p = spriteSpot(i, fractional);
                // An image is placed by its centre, while spriteSpot() gives the top left corner
                // the raw sides draw from. For a spot at 330 the image goes to 390 and covers 330
                // to 450, as the raw copy does.
                image->x = p.x + SPRITE_SIZE / 2;
                image->y = p.y + SPRITE_SIZE / 2;
            }
            // The raw sides have their own texture of the same file on the same renderer. Both
            // functions below use it, so it is destroyed only after the last comparison.
            SDL_Texture* texture = IMG_LoadTexture(renderer, (folder / "sprite.png").c_str());
            // The first draw, which loads the picture, falls in the warm-up call of alternate()
            // and is not kept as a sample.
            auto ours = [&] {
                return cpuMs([&] {
                           for (int r = 0; r < repeats; ++r) backend.draw(display, *overlay);
                       }) /
                       repeats;
            };
            // Does by hand what a frame needs: clear to black, copy every sprite, present. The
            // time is divided by the repeats, so it is per frame like ours.
            auto copies = [&] {
                return cpuMs([&] {
                           for (int r = 0; r < repeats; ++r) {
                               SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                               SDL_RenderClear(renderer);
                               for (int i = 0; i < n; ++i) {
                                   // At the same spots, fractional ones included.
                                   const engine::Point p = spriteSpot(i, fractional);
                                   const SDL_FRect dst{float(p.x), float(p.y), float(SPRITE_SIZE), float(SPRITE_SIZE)};
                                   SDL_RenderCopyF(renderer, texture, nullptr, &dst);
                               }
                               SDL_RenderPresent(renderer);
                           }
                       }) /
                       repeats;
            };
            // The same frame with each sprite as two triangles. White vertices leave the picture's
            // colours alone, and coordinates from 0 to 1 take in the whole picture.
            auto triangles = [&] {
                return cpuMs([&] {
                           for (int r = 0; r < repeats; ++r) {
                               SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                               SDL_RenderClear(renderer);
                               const SDL_Color white{255, 255, 255, 255};
                               const int indices[6] = {0, 1, 2, 0, 2, 3};
                               for (int i = 0; i < n; ++i) {
                                   const engine::Point p = spriteSpot(i, fractional);
                                   const float x0 = float(p.x), y0 = float(p.y), s = float(SPRITE_SIZE);
                                   const SDL_Vertex v[4] = {{{x0, y0}, white, {0, 0}},
                                                            {{x0 + s, y0}, white, {1, 0}},
                                                            {{x0 + s, y0 + s}, white, {1, 1}},
                                                            {{x0, y0 + s}, white, {0, 1}}};
                                   SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
                               }
                               SDL_RenderPresent(renderer);
                           }
                       }) /
                       repeats;
            };
            const std::string name = "sprites_" + std::to_string(n) + (fractional ? "_fractional" : "");
            // Our side is measured anew for each baseline, so that every ratio comes from turns
            // taken close together. A thousand sprites off whole pixels give
            // sprites_1000_fractional and sprites_1000_fractional_vs_geometry.
            out.push_back(versus(name, alternate(rounds * turns, ours, copies), "ms cpu", "raw SDL_RenderCopyF"));
            out.push_back(versus(name + "_vs_geometry", alternate(rounds * turns, ours, triangles), "ms cpu",
                                 "raw SDL_RenderGeometry"));
            SDL_DestroyTexture(texture);
        }
    }

    for (const char* kind : {"jpeg", "png"}) {
        // The kind is turned into a string because comparing two char pointers would compare
        // addresses, not text.
        const std::string file = std::string("full.") + (kind == std::string("jpeg") ? "jpg" : "png");
        engine::Display display(backend.textures(), config.contentSize);
        auto image = display.newImage(nullptr, file);
        image->x = config.contentSize.width / 2;
        image->y = config.contentSize.height / 2;
        SDL_Texture* texture = IMG_LoadTexture(renderer, (folder / file).c_str());
        // Both pictures are opaque, and the engine copies opaque pictures
        // unblended: so does the baseline, or it does more work than ours.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        // A copy takes well under a millisecond: a turn is fifty of them.
        constexpr int COPIES = 50;
        // The display holds this one picture, centred on the screen, and the overlay is empty, so
        // a draw is one full-screen picture plus the engine's own work.
        auto ours = [&] {
            return cpuMs([&] {
                       for (int r = 0; r < COPIES; ++r) backend.draw(display, *overlay);
                   }) /
                   COPIES;
        };
        auto raw = [&] {
            return cpuMs([&] {
                       for (int r = 0; r < COPIES; ++r) {
                           // Null for both rectangles stretches the whole texture over the whole
                           // target.
                           SDL_RenderCopy(renderer, texture, nullptr, nullptr);
                           SDL_RenderPresent(renderer);
                       }
                   }) /
                   COPIES;
        };
        out.push_back(versus(std::string("fullscreen_") + kind, alternate(rounds * SHORT_TURNS_PER_ROUND, ours, raw),
                             "ms cpu", "raw SDL_RenderCopy, unblended"));
        SDL_DestroyTexture(texture);
    }
}

// A script that is not in the folder is passed over and leaves no figure. The others get a new app
// each round, made outside the timed work, so no round starts from where another ended.
void scriptFigures(int rounds, const std::string& scriptFolder, std::vector<Figure>& out) {
    for (const char* name : {"level1_match", "level2", "level3", "level3_computer"}) {
        const std::string file = scriptFolder + "/" + name + ".script";
        if (!std::filesystem::exists(file)) continue;
        std::vector<double> speeds;
        for (int round = 0; round < rounds; ++round) {
            engine::log::Capture quiet;
            auto app = makeGameApp(false);
            double virtualMs = 0;
            const double workMs = cpuMs([&] {
                // The app's clock gives game time, which runs on as the script plays, so its
                // difference is how much play the script got through.
                const double start = app->clock().now();
                engine::ScriptRunner(*app).runFile(file);
                virtualMs = app->clock().now() - start;
            });
            // Game time over CPU time: a script that plays 120000 ms in 400 ms of CPU time scores
            // 300. Unlike the millisecond figures, higher is faster.
            speeds.push_back(virtualMs / workMs);
        }
        out.push_back({std::string("script_") + name + "_speed", spreadOf(speeds), {}, "x cpu time", ""});
    }
}

}  // namespace bench
