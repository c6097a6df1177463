#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/audio/mixer.h"
#include "engine/backend/backend.h"
#include "engine/core/clock.h"
#include "engine/core/frame_listeners.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/display/display.h"
#include "engine/input/controls.h"
#include "engine/input/keys.h"
#include "engine/input/touch_router.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "engine/system/system.h"
#include "engine/ui/alert.h"
#include "engine/ui/button.h"

namespace engine {

/// What the game tells the engine about itself.
struct AppConfig {
    std::string title = "Game";
    Size contentSize{960, 1280};
    /// The built-in resource folder (overridden by --resources).
    std::string resourcesDir;
    /// What fills the window beside (or above and below) the content.
    MarginColors margin;
    /// The window's icon, a picture in the resource folder.
    std::string icon;
    /// The game's own names for its documents folder, requests, device
    /// identifier and page hooks.
    ProductNames product;
    /// The window's class: the id of the game's desktop entry.
    std::string windowClass;
};

/// How this run was started (from the command line, or set by a test).
struct RunOptions {
    bool headless = false;
    bool fullscreen = false;
    /// The game cannot end the run itself (the back key on the title does
    /// nothing); closing the window still ends it. For classrooms.
    bool kiosk = false;
    std::optional<std::string> script;
    /// The script is played in a window, each of its frames shown as it is
    /// played (and the sound device opened after the first, as in play).
    bool scriptInWindow = false;
    /// Each frame first waits for the requests in flight, so the network
    /// keeps to game time (HttpClient::awaitOutstanding). Script runs do.
    bool awaitNetwork = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> demo;
    /// The window run ends after this many passes of its loop, each showing
    /// a frame: `1` times how long the game takes to show its first one.
    std::optional<int> frames;
    SystemOptions system;
};

/// Stand-ins a test can hand the app instead of the real platform pieces.
/// Whatever is left null is made as the run's options say: links are only
/// recorded in headless runs, and only a window gets a sound device, opened
/// in a step after its first frame's and not before the mixer is first unmuted (a run
/// that starts muted touches no sound device until it is heard).
struct AppParts {
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<UrlLauncher> launcher;
    std::unique_ptr<AudioOutput> audio;
    /// Draws the frames instead of the window or headless backend.
    std::unique_ptr<Backend> backend;
};

/// One run of the game: the clock, timers, display, input, scenes and the
/// rest, delivered one at a time from the frame loop.
class App : private BackendEvents {
public:
    App(const AppConfig& config, const RunOptions& options, AppParts parts = {});
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const Clock& clock() const { return clock_; }
    Scheduler& timers() { return timers_; }
    FrameListeners& frames() { return frames_; }
    Random& random() { return random_; }
    Display& display() { return *display_; }
    TouchRouter& touches() { return *touches_; }
    /// Every screen's controls; the top screen's are what keys and scripts act on.
    Controls& controls() { return controls_; }
    KeyListeners& keys() { return keys_; }
    Tweens& tweens() { return tweens_; }
    Alerts& alerts() { return *alerts_; }
    SceneManager& scenes() { return scenes_; }
    Backend& backend() { return *backend_; }
    System& system() { return *system_; }
    Mixer& mixer() { return *mixer_; }
    HttpClient& http() { return *http_; }
    /// The links opened so far, when links are only recorded (headless runs
    /// and tests); null when they really open.
    const RecordingLauncher* recordedLinks() const { return recordedLinks_; }
    const RunOptions& options() const { return options_; }
    const AppConfig& config() const { return config_; }
    /// Every line printed since the app was made, when it was made for a
    /// script (so a script can check the start-up lines); null otherwise.
    const log::Capture* printedSinceStart() const { return printedSinceStart_.get(); }

    /// A two-picture push button on `parent` (the stage when null), a control of `controls`.
    ButtonPtr newButton(ControlSet& controls, Group* parent, ButtonOptions options);

    /// Runs one frame of `dtMs`: HTTP completions, due timers, tweens, frame
    /// listeners, sprites. The backends call it; so do tests. With
    /// RunOptions::awaitNetwork it first waits for every request in flight.
    void runFrame(double dtMs = FRAME_MS);
    /// Runs whole frames until `ms` have passed.
    void advance(double ms);

    /// Input as if from the backend, in content coordinates. A finger that
    /// comes down in a margin, outside the content, reaches nothing.
    void touch(TouchPhase phase, int id, Point content) { onTouch(phase, id, content); }
    void key(const KeyEvent& event) { onKey(event); }

    /// Asks the run to end after this frame (not in a kiosk run).
    void requestExit() {
        if (!kiosk_) system_->requestExit();
    }
    /// A kiosk run: the back key does not end it, and closing the window or
    /// switching fullscreen asks the link gate first. Starts as RunOptions::kiosk.
    void setKiosk(bool kiosk) { kiosk_ = kiosk; }
    bool isKiosk() const { return kiosk_; }
    /// The window's close button and the fullscreen key, as if from the backend.
    void closeWindow() { onQuit(); }
    void fullscreenKey() { onFullscreenKey(); }
    bool isFullscreen() const { return backend_->isFullscreen(); }
    bool exitRequested() const { return system_->exitRequested(); }
    /// Runs once when the run ends, before the loop returns (also when the
    /// window is closed or a script ends).
    void addExitListener(std::function<void()> fn) { exitListeners_.push_back(std::move(fn)); }

    /// False when the run cannot go on: a window was asked for and none
    /// could be opened (no display), which printed a line. Nothing should be
    /// started then; run() returns 1 at once.
    bool canRun() const { return !windowMissing_; }
    /// Runs the game until it asks to end (or the script is done); returns
    /// the process exit code. A window is run by the platform's runner; in
    /// the browser that call never returns.
    int run();
    /// One pass of the window loop at the backend's real time: the events
    /// that arrived, the frames owed since the last pass (none while the
    /// game is suspended), then the picture. Returns how long until the next
    /// frame is due, in ms. The platform's runner calls it.
    double step();
    /// Delivers the exit event and ends every scene; run() calls it, a test
    /// may too. Only the first call does anything.
    void finish();

    /// Draws the current screen to a PNG file.
    bool screenshot(const std::string& file) { return backend_->screenshot(*display_, *above_, file); }
    /// The groups drawn above the stage (alerts).
    Group& overlay() { return *overlay_; }
    /// Drawn above the overlay and never touched: marks such as a focus ring.
    Group& marks() { return *marks_; }

private:
    void onTouch(TouchPhase phase, int id, Point content) override;
    void onKey(const KeyEvent& event) override;
    void onQuit() override;
    void onFullscreenKey() override;
    void onSuspend(bool suspended) override;
    // Draws the frame into the window, then, once, opens the sound device.
    void showFrame();

    // First, so it sees every line the other members print when they are made.
    std::unique_ptr<log::Capture> printedSinceStart_;
    AppConfig config_;
    RunOptions options_;
    bool kiosk_ = options_.kiosk;
    Clock clock_;
    Scheduler timers_{clock_};
    FrameListeners frames_;
    Random random_;
    KeyListeners keys_;
    Tweens tweens_{clock_};
    std::unique_ptr<System> system_;
    const RecordingLauncher* recordedLinks_ = nullptr;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Display> display_;
    GroupPtr above_;  // the overlay, then the marks
    GroupPtr overlay_;
    GroupPtr marks_;
    Controls controls_;
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<Alerts> alerts_;
    SceneManager scenes_;
    std::vector<std::function<void()>> exitListeners_;
    bool suspended_ = false;
    bool finished_ = false;
    bool windowMissing_ = false;
    std::optional<double> lastStepMs_;
    double owedMs_ = 0;
    std::int64_t framesShown_ = 0;  // an int would run out after 414 days at 60 a second
    bool openAudioLater_ = false;   // until a step after the first frame finds the mixer unmuted
};

}  // namespace engine
