#include <emscripten/html5.h>

#include "engine/backend/window_platform.h"

// In window_platform_web.js.
extern "C" void engine_limit_backing_store(int width, int height);
extern "C" void engine_keep_drawing_buffer();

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

bool keepPixelsBetweenFrames() {
    engine_keep_drawing_buffer();
    return true;
}

}  // namespace engine::sdl
