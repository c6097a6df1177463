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
                return ScreenMetrics{app.display().contentSize(), app.backend().screenOrigin(), 1};
            },
    };
}

}  // namespace lib::pemlo
