#include "engine/app/app.h"
#include "engine/app/runner.h"

namespace engine {

int runWindowed(App& app) {
    // Without vsync (a software renderer) the wait keeps the loop from spinning.
    while (!app.exitRequested()) app.backend().waitMs(app.step());
    return 0;
}

}  // namespace engine
