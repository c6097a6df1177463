#pragma once

#include <functional>

#include "engine/core/scheduler.h"
#include "engine/display/geometry.h"
#include "engine/net/http_client.h"
#include "engine/system/system.h"
#include "engine/ui/alert.h"

namespace engine {
class App;
}

namespace lib::pemlo {

/// How the content space lies on the device's screen.
struct ScreenMetrics {
    engine::Size content;      ///< the content space in units
    engine::Point origin;      ///< left and top edge of the visible screen, in units
    double unitsPerPixel = 1;  ///< content units per device pixel
};

/// The platform pieces the service client works through, handed in once
/// when it is loaded. They must outlive the client (or its unload).
struct ServicePlatform {
    engine::System& system;
    engine::HttpClient& http;
    engine::Scheduler& timers;
    engine::Alerts& alerts;
    /// Registers a callback for the application-exit event (may be empty).
    std::function<void(std::function<void()>)> addExitListener;
    /// The screen as it is now (may be empty: a 1:1 screen of no size).
    std::function<ScreenMetrics()> screen;
};

/// The pieces of a running app; the screen is the backend's (one unit a
/// pixel headless, the window's zoomEven scale otherwise).
ServicePlatform servicePlatformOf(engine::App& app);

}  // namespace lib::pemlo
