#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/backend/sdl_common.h"
#include "engine/backend/window_platform.h"
#include "engine/core/log.h"

// In window_platform_web.js.
extern "C" void engine_limit_backing_store(int width, int height);
extern "C" int engine_webgl_kind();
extern "C" void engine_keep_drawing_buffer();
extern "C" int engine_put_pixels(const void* pixels, int width, int height, int x, int y);
extern "C" int engine_canvas_lost_pixels();

namespace engine::sdl {

namespace {

Uint32 cancelEvent = 0;

// SDL takes a cancelled touch for a lift; this handler replaces SDL's on the
// canvas for cancels only and says what happened.
EM_BOOL onTouchCancel(int, const EmscriptenTouchEvent* event, void*) {
    double width = 1, height = 1;
    emscripten_get_element_css_size("#canvas", &width, &height);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        SDL_Event cancelled{};
        cancelled.type = cancelEvent;
        cancelled.tfinger.fingerId = point.identifier;
        cancelled.tfinger.x = width > 0 ? float(point.targetX / width) : 0;
        cancelled.tfinger.y = height > 0 ? float(point.targetY / height) : 0;
        SDL_PushEvent(&cancelled);
    }
    // A cancel cannot be prevented: asking the browser to would only print an error.
    return EM_FALSE;
}

// What the browser's WebGL is, as engine_webgl_kind says.
enum class WebGl { OnCard = 0, InSoftware = 1, Missing = 2 };

// Frames are drawn by SDL's software renderer into a picture of the
// canvas's backing size in the game's memory, and only the boxes that
// changed are put on the canvas, whose 2D context keeps its pixels between
// frames. A browser with no graphics card to hand (or one it will not use)
// draws a WebGL canvas in software too, and then reads back and composites
// the whole of it for every frame shown; putting a few changed boxes on a
// 2D canvas costs a fraction of that.
class CanvasScreen : public WindowScreen {
public:
    CanvasScreen(SDL_Surface* unused, SDL_Renderer* renderer) : unused_(unused), renderer_(renderer) {}
    ~CanvasScreen() override {
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(unused_);
    }
    SDL_Renderer* renderer() const override { return renderer_; }
    bool keepsPixels() const override { return true; }

    bool followWindow() override {
        const bool lost = engine_canvas_lost_pixels() != 0;
        int width = 0, height = 0;
        emscripten_get_canvas_element_size("#canvas", &width, &height);
        width = std::max(width, 1);
        height = std::max(height, 1);
        if (width == width_ && height == height_) return lost;
        // The canvas was made or resized, which clears it: a frame of the new size.
        width_ = width;
        height_ = height;
        SDL_SetRenderTarget(renderer_, nullptr);
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0) {
            // Said once a size; nothing is shown until the canvas takes another.
            log::notice("WINDOW", "cannot draw a frame of the canvas's size (" + std::to_string(width) + " x " +
                                      std::to_string(height) + "): " + SDL_GetError());
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
        }
        return true;
    }

    void show(const std::optional<std::vector<Bounds>>& regions) override {
        if (!frame_) return;
        if (!regions) {
            put({0, 0, width_, height_});
            return;
        }
        for (const SDL_Rect& box : pixelBoxes(*regions, width_, height_)) put(box);
    }

private:
    // The box's pixels, as the canvas takes them (RGBA bytes), onto the canvas.
    void put(const SDL_Rect& box) {
        // Grown, never shrunk: each frame's boxes fit the room the biggest took.
        const std::size_t bytes = std::size_t(box.w) * std::size_t(box.h) * 4;
        if (pixels_.size() < bytes) pixels_.resize(bytes);
        if (SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ABGR8888, pixels_.data(), box.w * 4) != 0) {
            log::notice("WINDOW", std::string("cannot read the frame drawn: ") + SDL_GetError());
            return;
        }
        if (!engine_put_pixels(pixels_.data(), box.w, box.h, box.x, box.y) && !toldNoContext_) {
            log::notice("WINDOW", "cannot show frames: the canvas has no 2D context");
            toldNoContext_ = true;
        }
    }

    SDL_Surface* unused_;  // what SDL's software renderer is made on; frames go to `frame_`
    SDL_Renderer* renderer_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<Uint8> pixels_;  // room for the box being put on the canvas
    bool toldNoContext_ = false;
};

// Through the browser's WebGL, drawn by the graphics card: the context keeps
// its pixels from one frame to the next (rather than being cleared for
// each), so a frame redraws only what changed. Null where SDL cannot make it.
std::unique_ptr<WindowScreen> webGlScreen(SDL_Window* window) {
    engine_keep_drawing_buffer();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    return std::make_unique<PresentedScreen>(renderer, true);
}

std::unique_ptr<WindowScreen> canvasScreen() {
    SDL_Surface* unused = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = unused ? SDL_CreateSoftwareRenderer(unused) : nullptr;
    if (!renderer) {
        log::notice("WINDOW", std::string("cannot make a renderer: ") + SDL_GetError());
        SDL_FreeSurface(unused);
        return nullptr;
    }
    auto screen = std::make_unique<CanvasScreen>(unused, renderer);
    screen->followWindow();  // the frame at the canvas's size, before anything asks the renderer's size
    return screen;
}

}  // namespace

Uint32 watchCancelledTouches() {
    if (cancelEvent == 0) cancelEvent = SDL_RegisterEvents(1);
    if (cancelEvent == Uint32(-1)) return 0;
    // SDL's own handler on the canvas goes first: it would take the cancel
    // for a lift too, and ask the browser to prevent it.
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, onTouchCancel);
    return cancelEvent;
}

void limitBackingStore(int width, int height) { engine_limit_backing_store(width, height); }

// Asked before the game's canvas gets any context, since a canvas keeps the
// first kind it is given. A graphics card draws WebGL for less processor
// time (and battery) than the game's own software drawing; without one, the
// browser's software WebGL costs far more.
std::unique_ptr<WindowScreen> makeWindowScreen(SDL_Window* window) {
    std::string why;
    switch (WebGl(engine_webgl_kind())) {
        case WebGl::OnCard:
            if (auto screen = webGlScreen(window)) {
                log::notice("WINDOW", "drawing through WebGL");
                return screen;
            }
            why = std::string("WebGL cannot be made for the game (") + SDL_GetError() + ")";
            break;
        case WebGl::InSoftware: why = "the browser's WebGL is drawn in software"; break;
        case WebGl::Missing: why = "the browser has no WebGL"; break;
    }
    log::notice("WINDOW", "drawing in software onto a 2D canvas: " + why);
    return canvasScreen();
}

}  // namespace engine::sdl
