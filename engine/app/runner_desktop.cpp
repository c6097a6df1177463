#include "engine/app/app.h"
#include "engine/app/runner.h"

namespace engine {

int runWindowed(App& app) {
    for (;;) {
        const double untilNextFrame = app.step();
        // Once the run is over nothing waits for a frame that will not come.
        if (app.exitRequested()) return 0;
        // Without vsync (a software renderer) the wait keeps the loop from spinning.
        app.backend().waitMs(untilNextFrame);
    }
}

}  // namespace engine
