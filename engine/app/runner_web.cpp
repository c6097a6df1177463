#include <emscripten.h>

#include "engine/app/app.h"
#include "engine/app/runner.h"

namespace engine {

namespace {

void frameCallback(void* app) { static_cast<App*>(app)->step(); }

}  // namespace

int runWindowed(App& app) {
    // The browser calls us once a displayed frame; main's stack (and the app
    // on it) is kept, since the call unwinds without returning.
    emscripten_set_main_loop_arg(frameCallback, &app, 0, true);
    return 0;
}

}  // namespace engine
