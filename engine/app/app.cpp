#include "engine/app/app.h"

#include <chrono>
#include <cmath>

#include "engine/app/runner.h"
#include "engine/audio/sdl_audio_output.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/core/log.h"
#include "engine/script/script_runner.h"

namespace engine {

namespace {

// Real time may jump (a breakpoint, a slow frame); at most this much of it
// is caught up at once.
constexpr double MAX_CATCH_UP_MS = 250;

std::uint64_t wallClockSeed() { return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

}  // namespace

App::App(const AppConfig& config, const RunOptions& options, AppParts parts)
    : printedSinceStart_(options.script ? std::make_unique<log::Capture>(/*silent=*/false) : nullptr),
      config_(config),
      options_(options),
      random_(options.seed.value_or(wallClockSeed())) {
    // A script run steps the clock itself, far faster than real time, so it
    // waits for the network; it needs no window unless asked to show one.
    if (options_.script) {
        options_.headless = options_.headless || !options_.scriptInWindow;
        options_.awaitNetwork = true;
    }
    if (!parts.launcher && options_.headless) {
        auto recording = std::make_unique<RecordingLauncher>();
        recordedLinks_ = recording.get();
        parts.launcher = std::move(recording);
    } else if (auto* recording = dynamic_cast<RecordingLauncher*>(parts.launcher.get())) {
        recordedLinks_ = recording;
    }
    system_ = std::make_unique<System>(options_.system, config_.resourcesDir, std::move(parts.launcher),
                                       HostEnvironment::current(config_.product), nullptr, config_.product);
    const std::string resources = system_->resourceFolder().string();
    http_ = parts.http ? std::move(parts.http) : makeHttpClient(config_.product.userAgent);

    backend_ = std::move(parts.backend);
    if (backend_) options_.headless = backend_->isHeadless();
    if (!backend_ && !options_.headless) {
        backend_ = makeWindowBackend({config_.title, config_.contentSize, options_.fullscreen, config_.margin,
                                      config_.icon, config_.windowClass},
                                     resources);
        if (!backend_) {
            // Never an invisible run in its place: it would spin unseen for ever.
            log::notice("WINDOW", "no window could be opened (is there a display?); --headless runs without one");
            windowMissing_ = true;
        }
    }
    if (!backend_) backend_ = makeHeadlessBackend(config_.contentSize, resources);
    // The sound device opens once the first frame is up (showFrame()).
    openAudioLater_ = !parts.audio && !options_.headless && !windowMissing_;
    if (!parts.audio) parts.audio = std::make_unique<SilentAudioOutput>();
    mixer_ = std::make_unique<Mixer>(std::move(parts.audio), system_->resourceFolder());
    display_ = std::make_unique<Display>(backend_->textures(), config_.contentSize);
    above_ = Group::create();
    overlay_ = Group::create();
    marks_ = Group::create();
    above_->insert(overlay_);
    above_->insert(marks_);
    touches_ = std::make_unique<TouchRouter>(
        clock_, std::vector<TouchRouter::Layer>{{overlay_.get(), true}, {&display_->stage(), false}});
    alerts_ = std::make_unique<Alerts>(*display_, *overlay_, controls_, *touches_);
}

App::~App() {
    finish();
    // Display objects hold textures of the backend: they go first.
    alerts_.reset();
    touches_.reset();
    above_->removeSelf();
    for (GroupPtr* g : {&marks_, &overlay_, &above_}) g->reset();
    display_.reset();
    backend_.reset();
    mixer_.reset();
    http_.reset();
}

ButtonPtr App::newButton(ControlSet& controls, Group* parent, ButtonOptions options) {
    return Button::create(*display_, controls, parent, std::move(options));
}

void App::runFrame(double dtMs) {
    clock_.beginFrame(dtMs);
    // Waiting here keeps every answer at the same moment of game time on
    // every run and every machine.
    if (options_.awaitNetwork) http_->awaitOutstanding();
    http_->poll();
    timers_.runDue();
    tweens_.update();
    frames_.dispatch(dtMs);
    display_->update(dtMs);
    mixer_->update(clock_.now());
    system_->update();
    if (options_.script && !options_.headless) showFrame();
}

void App::advance(double ms) {
    const int frames = int(std::ceil(ms / FRAME_MS - 1e-9));
    for (int i = 0; i < frames; ++i) runFrame(FRAME_MS);
}

void App::onTouch(TouchPhase phase, int id, Point content) {
    const Size size = config_.contentSize;
    const bool inMargin = content.x < 0 || content.y < 0 || content.x > size.width || content.y > size.height;
    if (phase == TouchPhase::Began && inMargin) return;
    touches_->touch(phase, id, content);
}

void App::onKey(const KeyEvent& event) {
    // An open alert takes the back key, as a system dialog does: pressed, it
    // answers with the alert's cancel button, and neither phase reaches the
    // screen beneath, which could leave the scene or close the game.
    if (event.keyName == "back" && alerts_->isOpen()) {
        if (event.phase == "down") alerts_->answer(Alerts::CANCEL_BUTTON);
        return;
    }
    keys_.dispatch(event);
}

void App::onQuit() {
    if (kiosk_)
        system_->askGate([this] { system_->requestExit(); });
    else
        system_->requestExit();
}

void App::onFullscreenKey() {
    if (kiosk_)
        system_->askGate([this] { backend_->toggleFullscreen(); });
    else
        backend_->toggleFullscreen();
}

void App::onSuspend(bool suspended) {
    // In the background the game stands still and falls silent, as a phone app does.
    suspended_ = suspended;
    mixer_->setSuspended(suspended);
}

int App::run() {
    if (windowMissing_) return 1;
    int code = 0;
    if (options_.script) {
        code = ScriptRunner(*this).runFile(*options_.script);
    } else if (options_.headless) {
        while (!exitRequested()) runFrame(FRAME_MS);
    } else {
        code = runWindowed(*this);
    }
    finish();
    return code;
}

double App::step() {
    backend_->pollEvents(*this);
    const double now = backend_->realTimeMs();
    // A minimised game stands still, as a phone app in the background does.
    if (!suspended_) owedMs_ = std::min(owedMs_ + (now - lastStepMs_.value_or(now)), MAX_CATCH_UP_MS);
    lastStepMs_ = now;
    while (owedMs_ >= FRAME_MS && !exitRequested()) {
        runFrame(FRAME_MS);
        owedMs_ -= FRAME_MS;
    }
    showFrame();
    return FRAME_MS - owedMs_ - (backend_->realTimeMs() - now);
}

void App::showFrame() {
    // The sound device opens in the step after the first frame's: opening it
    // and decoding the sounds take longer than the frame, and a browser puts
    // a frame on screen only once the step that drew it has returned. A muted
    // run leaves the device closed until it is unmuted: nothing is heard, and
    // a quiet room's sound server is not even woken.
    if (openAudioLater_ && framesShown_ > 0 && !mixer_->isMuted() && !exitRequested()) {
        openAudioLater_ = false;
        mixer_->attach(openAudioOutput());
    }
    backend_->present(*display_, *above_);
    ++framesShown_;
    if (options_.frames) {
        // A timed start: the line marks the moment the first frame is shown.
        if (framesShown_ == 1) log::print("first frame shown");
        if (framesShown_ >= *options_.frames) requestExit();
    }
}

void App::finish() {
    if (finished_) return;
    finished_ = true;
    for (auto& fn : exitListeners_) fn();
    scenes_.shutdown();
}

}  // namespace engine
