#pragma once

namespace engine {

class App;

/// Runs a windowed app until it ends and returns the exit code. The desktop
/// loops on App::step and waits between passes; the browser calls step from
/// its frame callback and never comes back here, since a page is never exited.
int runWindowed(App& app);

}  // namespace engine
