/*
 * Bundles a running app's services by reference; both callbacks also refer to the app, which must
 * therefore outlive the result.
 */
#include "lib/pemlo/net/service_platform.h"

#include "engine/app/app.h"

namespace lib::pemlo {

ServicePlatform servicePlatformOf(engine::App& app) {
    return ServicePlatform{
        .system = app.system(),
        .http = app.http(),
        .timers = app.timers(),
        .alerts = app.alerts(),
        .addExitListener = [&app](std::function<void()> fn) { app.addExitListener(std::move(fn)); },
        .screen =
            [&app] {
                // Read at each call, so a resized window is seen; 2 pixels per unit gives 0.5, and
                // a scale of zero or less gives 1.
                const double scale = app.backend().pixelsPerUnit();
                return ScreenMetrics{app.display().contentSize(), app.backend().screenOrigin(),
                                     scale > 0 ? 1 / scale : 1};
            },
    };
}

}  // namespace lib::pemlo
