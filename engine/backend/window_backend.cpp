#include <SDL_image.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/backend/backend.h"
#include "engine/backend/sdl_common.h"
#include "engine/backend/window_platform.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int MOUSE_TOUCH_ID = 0;

class WindowBackend : public Backend {
public:
    WindowBackend(const WindowOptions& options, const std::string& resources)
        : init_(SDL_INIT_VIDEO | SDL_INIT_EVENTS), content_(options.content), margin_(options.margin) {
        if (!init_.ok()) return;
        if (showsNothing(SDL_GetCurrentVideoDriver())) {
            log::notice("WINDOW", std::string("no display to show a window on (SDL chose its '") +
                                      SDL_GetCurrentVideoDriver() + "' video driver)");
            return;
        }
        // A portrait window that fits the screen.
        SDL_Rect usable{0, 0, 960, 1280};
        SDL_GetDisplayUsableBounds(0, &usable);
        const double fit = std::min(1.0, 0.9 * usable.h / content_.height);
        windowedWidth_ = int(content_.width * fit);
        windowedHeight_ = int(content_.height * fit);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        sdl::limitBackingStore(int(std::ceil(content_.width)), int(std::ceil(content_.height)));
        int width = windowedWidth_, height = windowedHeight_;
        SDL_Rect screen{0, 0, width, height};
        if (options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
            // Made at the screen's size, so it covers the screen even where no
            // window manager takes the fullscreen request (a bare X server).
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            width = screen.w;
            height = screen.h;
        }
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags);
        if (!window_) {
            log::notice("WINDOW", std::string("cannot open: ") + SDL_GetError());
            return;
        }
        if (!options.icon.empty()) setIcon(resources + "/" + options.icon);
        screen_ = sdl::makeWindowScreen(window_);
        if (!screen_) return;
        renderer_ = screen_->renderer();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        textures_ = std::make_unique<SdlTextures>(renderer_, resources);
        canvas_ = std::make_unique<SdlCanvas>(renderer_, *textures_);
        cancelledTouchEvent_ = sdl::watchCancelledTouches();
    }

    ~WindowBackend() override {
        canvas_.reset();
        textures_.reset();
        screen_.reset();
        if (window_) SDL_DestroyWindow(window_);
    }

    bool isOpen() const { return renderer_ != nullptr; }
    bool isHeadless() const override { return false; }
    TextureSource& textures() override { return *textures_; }
    double realTimeMs() const override { return double(SDL_GetTicks64()); }
    void waitMs(double ms) override {
        // Rounded up: a wait cut short would come back before the frame is
        // due and spin through passes that show nothing.
        if (ms > 0) SDL_Delay(Uint32(std::ceil(ms)));
    }

    void pollEvents(BackendEvents& sink) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: sink.onQuit(); break;
                case SDL_WINDOWEVENT: {
                    // Hidden and shown is how a browser's tab going to the background and back arrives.
                    const Uint8 what = e.window.event;
                    if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) sink.onSuspend(true);
                    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN) sink.onSuspend(false);
                    // The window's pixels may be gone or resized: the next frame is drawn anew,
                    // and touches from here on map through the new size.
                    screen_->followWindow();
                    stale_ = true;
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    sink.onTouch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, MOUSE_TOUCH_ID,
                                 toContent(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                    sink.onTouch(TouchPhase::Moved, MOUSE_TOUCH_ID, toContent(e.motion.x, e.motion.y));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP:
                    onFinger(sink, e.tfinger,
                             e.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved);
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat) break;
                    if (isFullscreenKey(e.key.keysym)) {
                        if (e.type == SDL_KEYDOWN) sink.onFullscreenKey();
                        break;
                    }
                    sink.onKey({sdl::keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN ? "down" : "up"});
                    break;
                default:
                    if (cancelledTouchEvent_ != 0 && e.type == cancelledTouchEvent_)
                        onFinger(sink, e.tfinger, TouchPhase::Cancelled);
                    break;
            }
        }
    }

    void present(const Display& display, const Group& overlay) override {
        if (screen_->followWindow()) stale_ = true;
        record(display, overlay);
        // A still screen is shown once: the same frame again would only
        // burn the processor (and a tablet's battery).
        if (!stale_ && frame_ == shown_) return;
        // Where the window keeps the frame on screen, only what changed is drawn again.
        std::optional<std::vector<Bounds>> regions;
        if (screen_->keepsPixels() && !stale_) {
            regions = frame_.changedSince(shown_);
            // Other commands, the same pixels (a change wholly under a
            // covering picture): nothing to show, but the new frame is the
            // one on screen now.
            if (regions->empty()) {
                std::swap(frame_, shown_);
                return;
            }
        }
        // The last screen lets go of its pictures before the new one's are made.
        shown_.clear();
        sdl::drawFrame(renderer_, *canvas_, frame_, margin_, regions);
        screen_->show(regions);
        std::swap(frame_, shown_);
        stale_ = false;
        textures_->release();  // what the last screen alone showed
    }

    bool screenshot(const Display& display, const Group& overlay, const std::string& file) override {
        screen_->followWindow();
        record(display, overlay);
        sdl::drawFrame(renderer_, *canvas_, frame_, margin_);
        stale_ = true;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        bool ok = shot &&
                  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
                  IMG_SavePNG(shot, file.c_str()) == 0;
        if (!ok) log::notice("SCREENSHOT", "cannot write '" + file + "': " + SDL_GetError());
        SDL_FreeSurface(shot);
        screen_->show(std::nullopt);
        return ok;
    }

    double pixelsPerUnit() const override { return fit().scale; }
    Point screenOrigin() const override { return {0, 0}; }

private:
    // Without a display SDL falls back to drivers whose windows nobody can
    // see; they are taken only when asked for by name (SDL_VIDEODRIVER).
    static bool showsNothing(const char* driver) {
        if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
        const std::string name = driver;
        return name == "offscreen" || name == "dummy" || name == "evdev";
    }
    static bool isFullscreenKey(const SDL_Keysym& key) {
        return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
    }
    bool isFullscreen() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }
    void toggleFullscreen() override {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        SDL_Rect screen;
        if (!full && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
            // Cover the screen first, for where no window manager takes the request.
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        }
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            log::notice("WINDOW", std::string("cannot switch fullscreen: ") + SDL_GetError());
        } else if (full) {
            // Back to the portrait window, whatever size it was made at.
            SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    void setIcon(const std::string& file) {
        SDL_Surface* icon = IMG_Load(file.c_str());
        if (!icon) {
            log::notice("WINDOW", "cannot load the icon '" + file + "': " + IMG_GetError());
            return;
        }
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    void record(const Display& display, const Group& overlay) {
        const Fit f = fit();
        frame_.record(display, overlay, f.toWindowTransform(), f.contentInWindow(), DrawMode::Fast);
    }
    // The fit in renderer pixels (which differ from window points on high-DPI screens).
    Fit fit() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return fitContent(content_, {double(w), double(h)});
    }
    Point toContent(int windowX, int windowY) const {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        if (ww <= 0 || wh <= 0) return {-1, -1};
        return fit().toContent({windowX * double(pw) / ww, windowY * double(ph) / wh});
    }
    void onFinger(BackendEvents& sink, const SDL_TouchFingerEvent& finger, TouchPhase phase) {
        const int id = fingerId(finger.fingerId, phase);
        if (id < 0) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        sink.onTouch(phase, id, toContent(int(finger.x * w), int(finger.y * h)));
    }
    // Small ids for fingers, from 1 (the mouse is 0), freed when lifted or
    // cancelled; -1 for a finger that moves or ends without having begun
    // here (SDL lifts a cancelled finger again when the browser reuses it).
    int fingerId(SDL_FingerID finger, TouchPhase phase) {
        auto it = fingers_.find(finger);
        int id;
        if (it == fingers_.end()) {
            if (phase != TouchPhase::Began) return -1;
            id = 1;
            for (bool taken = true; taken;) {
                taken = false;
                for (const auto& [f, used] : fingers_) taken = taken || used == id;
                if (taken) ++id;
            }
            fingers_[finger] = id;
        } else {
            id = it->second;
        }
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingers_.erase(finger);
        return id;
    }

    sdl::Init init_;
    Size content_;
    MarginColors margin_;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<sdl::WindowScreen> screen_;
    SDL_Renderer* renderer_ = nullptr;  // the screen's
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlCanvas> canvas_;
    DrawList frame_;     // the frame being drawn
    DrawList shown_;     // the frame on screen
    bool stale_ = true;  // the screen must be drawn anew, whatever it shows
    std::map<SDL_FingerID, int> fingers_;
    Uint32 cancelledTouchEvent_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const WindowOptions& options, const std::string& resources) {
    // SDL reads these from the environment when it makes the window; the
    // desktop matches the window to its launcher entry (and icon) by them.
    // A class the user set already is kept.
    if (!options.windowClass.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    auto backend = std::make_unique<WindowBackend>(options, resources);
    if (!backend->isOpen()) return nullptr;
    return backend;
}

}  // namespace engine
