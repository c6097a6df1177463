/*
 * Plays script lines against the app and counts how they come out. The text is split into lines,
 * comments are cut, and each line either drives the app (touches, keys, time, scenes) or goes to
 * expect, which compares the app's state with the wanted one. Helpers that look up an argument
 * report their own failure, so a command just stops when one comes back empty. The checks on
 * printed lines and on opened links each keep a cursor that moves forward, so their order in the
 * script matters.
 */
#include "engine/script/script_runner.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/app/app.h"
#include "engine/display/find.h"
#include "engine/display/text.h"
#include "engine/system/bounded_file.h"

namespace engine {

namespace {

// The finger for tap, press, release and drag, and for touch without an ID. Sharing it lets a
// press on one line be ended by a release on a later one.
constexpr int SCRIPT_TOUCH_ID = 0;
constexpr double DEFAULT_DRAG_MS = 300;
// In content units, on each axis and inclusive: a wanted 100 accepts 99 to 101.
constexpr double POSITION_TOLERANCE = 1;
// A script is a few hundred short lines; much more is the wrong file.
constexpr FileLimits SCRIPT_LIMITS{.maxBytes = System::MAX_DOCUMENT_BYTES, .maxLineBytes = System::MAX_LINE_BYTES};

// What a script may ask for; beyond these a number is a typo, and a
// conversion to a frame count or an id would not even be defined.
struct Range {
    // Both ends are allowed. With whole set, 2.5 is refused but 2.0 passes, as the value counts
    // and not its spelling.
    double low, high;
    bool whole;
};
constexpr Range WAIT_MS{0, 600'000, false};  // ten minutes of game time at most
constexpr Range DRAG_MS{0, 60'000, false};
constexpr Range POSITION{-100'000, 100'000, false};
constexpr Range TOUCH_ID{0, 1'000'000, true};
constexpr Range BUTTON{1, 9, true};
constexpr Range CHANNEL{0, 1'000, true};
// Both ends fit a 32-bit int, so the cast in goto is defined for each accepted value.
constexpr Range PARAMETER{-1e9, 1e9, true};
constexpr Range ANY{-1e300, 1e300, false};

// Runs of blanks count as one separator, and a trailing carriage return is dropped with them, so
// files with Windows line ends split the same way.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The text after the first `n` words of `line`, as written.
std::string afterWords(const std::string& line, std::size_t n) {
    // Each turn skips blanks and then one word, leaving pos on the blank after it. For "expect
    // printed a  b" and n = 2 the result is "a  b": inner spacing is kept, the ends are trimmed. A
    // line with no more than n words gives "".
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return "";
    std::string rest = line.substr(pos);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

// The number `s` when it is one within `range` (NaN and infinities never are).
bool toNumber(const std::string& s, double& out, const Range& range = ANY) {
    // strtod leaves end at the first character it could not use, so "12px" stops at 'p' and is
    // refused. An empty string would leave end on the terminator and look complete, hence the
    // separate test. out is written even on failure; use it only when this returns true.
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(out) && out >= range.low && out <= range.high &&
           (!range.whole || out == std::trunc(out));
}

// A value within 1e-9 of a whole number prints without decimals, so 2.9999999999 reads "3" and a
// negative zero reads "0". Others get six significant digits: 12.345678 reads "12.3457".
std::string formatNumber(double v) {
    if (std::abs(v - std::round(v)) < 1e-9) return std::to_string(std::llround(v));
    std::ostringstream out;
    out.precision(6);
    out << v;
    return out.str();
}

// Fixed notation without decimals keeps large limits readable: 1000000, where the stream's default
// would print 1e+06.
std::string describe(const Range& range) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0) << (range.whole ? "a whole number" : "a number") << " from " << range.low
        << " to " << range.high;
    return out.str();
}

}  // namespace

// ownCapture_ is declared before printed_ and so is set first; printed_ relies on that when the
// app has no capture to lend. Swapping the two members would bind the reference through a pointer
// not yet made.
ScriptRunner::ScriptRunner(App& app)
    : app_(app),
      // A script run's app has collected every line since it was made, so the
      // start-up lines can be checked too.
      ownCapture_(app.printedSinceStart() ? nullptr : std::make_unique<log::Capture>(false)),
      printed_(app.printedSinceStart() ? *app.printedSinceStart() : *ownCapture_) {}

// An unreadable file counts as one failure. That path prints its own totals because it returns
// before runLines, which prints them otherwise.
int ScriptRunner::runFile(const std::string& file) {
    std::string problem;
    const std::optional<std::string> text = readBoundedFile(file, SCRIPT_LIMITS, problem);
    if (!text) {
        log::print("FAIL line 0: cannot read script '" + file + "'" + (problem.empty() ? "" : " (" + problem + ")"));
        log::print("0 passed, 1 failed");
        return 1;
    }
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return runLines(lines);
}

// The counters are not reset here: a second call on the same runner adds to them, and its result
// still reflects earlier failures.
int ScriptRunner::runLines(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size() && !app_.exitRequested(); ++i) {
        // Counted from 1, with blank and comment lines included, so a reported number matches the
        // line in the file.
        line_ = int(i + 1);
        std::string text = lines[i];
        const auto hash = text.find('#');
        // '#' starts a comment, except inside a command's free text (print, expect text).
        const auto words = splitWords(text);
        if (words.empty() || words[0][0] == '#') continue;
        const bool freeText =
            words[0] == "print" || (words[0] == "expect" && words.size() > 2 &&
                                    (words[2] == "text" || words[1] == "printed" || words[1] == "alert"));
        // The first word does not start with '#' here, so the cut leaves at least part of a
        // command and runLine can read words[0]. "tap ok # go" becomes "tap ok ", while "expect
        // title text Level #2" keeps its "#2". The words are split again because the cut may have
        // removed some.
        if (!freeText && hash != std::string::npos) text = text.substr(0, hash);
        runLine(splitWords(text), text);
    }
    // A script that checks nothing proves nothing: it must not pass.
    if (passed_ + failed_ == 0) {
        // Counted directly and not through fail, as no single line is to blame. A command that
        // failed has already raised failed_, so such a script does not get this message as well.
        ++failed_;
        log::print("FAIL: the script checks nothing (it has no expect that ran)");
    }
    log::print(std::to_string(passed_) + " passed, " + std::to_string(failed_) + " failed");
    return failed_ == 0 ? 0 : 1;
}

// Only counts and prints; it does not stop the command. Callers return right after it, or a line
// would go on with missing arguments or be counted twice.
void ScriptRunner::fail(const std::string& what) {
    ++failed_;
    log::print("FAIL line " + std::to_string(line_) + ": " + what);
}

void ScriptRunner::check(bool ok, const std::string& what) {
    if (ok)
        ++passed_;
    else
        fail(what);
}

// Joins the matches of the stage, the overlay and the marks, in that order. target and centresOf
// count on the later ones lying on top, so a new layer must go in at its drawing position. Hidden
// objects are not filtered out here; callers test isShown themselves.
std::vector<DisplayObjectPtr> ScriptRunner::allWithTag(const std::string& name) {
    auto found = findObjects(app_.display().stagePtr(), name);
    for (Group* layer : {&app_.overlay(), &app_.marks()}) {
        const auto above = findObjects(layer->shared_from_this(), name);
        found.insert(found.end(), above.begin(), above.end());
    }
    return found;
}

// Walks from the back, so the topmost shown match wins: of A, B and C, with C hidden, it picks B.
// Null when none is shown.
DisplayObjectPtr ScriptRunner::target(const std::string& name) {
    const auto found = allWithTag(name);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if ((*it)->isShown()) return *it;
    return nullptr;
}

// The middle of the on-screen box, not the object's origin, so a touch lands in the middle of the
// picture even when its anchor is at a corner.
Point ScriptRunner::centreOf(const DisplayObjectPtr& object) const { return shownBounds(object).centre(); }

std::vector<Point> ScriptRunner::centresOf(const std::string& name) {
    std::vector<Point> centres;
    for (const DisplayObjectPtr& object : allWithTag(name))
        if (object->isShown()) centres.push_back(centreOf(object));
    return centres;
}

// words must hold at least the command. line is the same text unsplit, for print and expect, whose
// free text keeps its spacing.
void ScriptRunner::runLine(const std::vector<std::string>& words, const std::string& line) {
    const std::string& cmd = words[0];
    // i counts from 0 while the message counts from 1: "wait abc" fails on index 1 and reports
    // word 2. The failure is recorded here, so callers only have to stop.
    auto number = [&](std::size_t i, double& out, const Range& range) {
        if (i < words.size() && toNumber(words[i], out, range)) return true;
        fail("'" + cmd + "' needs " + describe(range) + " as word " + std::to_string(i + 1));
        return false;
    };
    auto objectAt = [&](std::size_t i) -> DisplayObjectPtr {
        if (i >= words.size()) {
            fail("'" + cmd + "' needs a target");
            return nullptr;
        }
        auto o = target(words[i]);
        if (!o) fail("no shown object '" + words[i] + "' to " + cmd);
        return o;
    };

    if (cmd == "wait") {
        double ms;
        if (number(1, ms, WAIT_MS)) app_.advance(ms);
    } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
        auto o = objectAt(1);
        if (!o) return;
        // Worked out once for both touches of a tap: a handler that moves or removes the object on
        // "began" still gets "ended" at the same point. A separate release looks its target up
        // anew, so that object must be shown then.
        const Point at = centreOf(o);
        if (cmd != "release") app_.touch(TouchPhase::Began, SCRIPT_TOUCH_ID, at);
        if (cmd != "press") app_.touch(TouchPhase::Ended, SCRIPT_TOUCH_ID, at);
    } else if (cmd == "drag") {
        auto o = objectAt(1);
        double x, y, ms = DEFAULT_DRAG_MS;
        // The tests stop at the first failure, so a line with several mistakes counts as one
        // failed line.
        if (!o || !number(2, x, POSITION) || !number(3, y, POSITION)) return;
        if (words.size() > 4 && !number(4, ms, DRAG_MS)) return;
        const Point from = centreOf(o);
        // The 1e-9 keeps a rounding error from adding a frame: a quotient of 3.0000000001 still
        // gives 3 steps. At least one step is made, so a drag of 0 ms still moves the finger.
        const int steps = std::max(1, int(std::ceil(ms / FRAME_MS - 1e-9)));
        app_.touch(TouchPhase::Began, SCRIPT_TOUCH_ID, from);
        for (int i = 1; i <= steps; ++i) {
            // The frame comes before the move, giving the app time to react to the previous
            // position. With 4 steps from 0 to 100 the finger is at 25, 50, 75 and 100. No frame
            // follows the last move, so an effect that needs one calls for a wait after the drag.
            app_.runFrame(FRAME_MS);
            const double t = double(i) / steps;
            app_.touch(TouchPhase::Moved, SCRIPT_TOUCH_ID, {from.x + (x - from.x) * t, from.y + (y - from.y) * t});
        }
        app_.touch(TouchPhase::Ended, SCRIPT_TOUCH_ID, {x, y});
    } else if (cmd == "touch") {
        double x, y, id = SCRIPT_TOUCH_ID;
        if (words.size() < 4) return fail("'touch' needs PHASE X Y [ID]");
        const std::string& p = words[1];
        // An unknown word falls through to Cancelled here; the test below turns it away before
        // phase is used.
        const TouchPhase phase = p == "began"   ? TouchPhase::Began
                                 : p == "moved" ? TouchPhase::Moved
                                 : p == "ended" ? TouchPhase::Ended
                                                : TouchPhase::Cancelled;
        if (p != "began" && p != "moved" && p != "ended" && p != "cancelled")
            return fail("unknown touch phase '" + p + "'");
        if (!number(2, x, POSITION) || !number(3, y, POSITION)) return;
        // number works in doubles, so the id is held as one; TOUCH_ID admits whole values only,
        // which makes the cast below exact.
        if (words.size() > 4 && !number(4, id, TOUCH_ID)) return;
        app_.touch(phase, int(id), {x, y});
    } else if (cmd == "key") {
        if (words.size() < 2) return fail("'key' needs a key name");
        // Both events are sent without a frame between them, so a script cannot hold a key down
        // over time.
        app_.key({words[1], "down"});
        app_.key({words[1], "up"});
    } else if (cmd == "window") {
        const std::string what = words.size() > 1 ? words[1] : "";
        if (what == "close")
            app_.closeWindow();
        else if (what == "fullscreen")
            app_.fullscreenKey();
        else
            fail("'window' is 'window close' or 'window fullscreen'");
    } else if (cmd == "alert") {
        double n;
        if (!number(1, n, BUTTON)) return;
        if (!app_.alerts().isOpen()) return fail("no alert is open to answer");
        if (!app_.alerts().answer(int(n))) fail("the open alert has no button " + words[1]);
    } else if (cmd == "expect") {
        expect(words, line);
    } else if (cmd == "goto") {
        if (words.size() < 2) return fail("'goto' needs a scene name");
        SceneParams params;
        for (std::size_t i = 2; i < words.size(); ++i) {
            // Splits at the first '=': "data=2" sets data to 2, while "a=b=3" has the value "b=3"
            // and is refused. One bad parameter stops the line before the scene is switched.
            const auto eq = words[i].find('=');
            double v;
            if (eq == std::string::npos || !toNumber(words[i].substr(eq + 1), v, PARAMETER))
                return fail("scene parameters are key=" + describe(PARAMETER) + ", not '" + words[i] + "'");
            params.set(words[i].substr(0, eq), int(v));
        }
        if (!app_.scenes().gotoScene(words[1], params)) fail("no scene named '" + words[1] + "'");
    } else if (cmd == "dump") {
        dump();
    } else if (cmd == "screenshot") {
        if (words.size() < 2) return fail("'screenshot' needs a file name");
        if (!app_.screenshot(words[1])) fail("cannot write screenshot '" + words[1] + "'");
    } else if (cmd == "print") {
        log::print(afterWords(line, 1));
    } else {
        fail("unknown command '" + cmd + "'");
    }
}

// Every path through here ends in exactly one pass or one failure, which keeps the totals equal to
// the outcomes. Subjects such as scene or window are matched first, so an object with such a tag
// cannot be checked by it.
void ScriptRunner::expect(const std::vector<std::string>& words, const std::string& line) {
    if (words.size() < 3) return fail("'expect' needs a subject and what to expect");
    const std::string& subject = words[1];

    if (subject == "scene") {
        return check(app_.scenes().current() == words[2],
                     "expected scene " + words[2] + ", but it is '" + app_.scenes().current() + "'");
    }
    if (subject == "window") {
        const std::string& wanted = words[2];
        if (wanted == "closing") return check(app_.exitRequested(), "expected the run to be ending");
        if (wanted == "open") return check(!app_.exitRequested(), "expected the run to go on, but it is ending");
        if (wanted == "fullscreen" || wanted == "windowed")
            return check(app_.isFullscreen() == (wanted == "fullscreen"), "expected the window " + wanted);
        return fail("'expect window' is closing, open, fullscreen or windowed");
    }
    if (subject == "printed") {
        const std::string wanted = afterWords(line, 2);
        const auto& lines = printed_.lines();
        // Starts after the last match, so expecting the same text twice needs two printed lines,
        // and lines passed over cannot be matched later: after A, B, C were printed, expecting B
        // and then A fails.
        for (std::size_t i = printedChecked_; i < lines.size(); ++i)
            if (lines[i] == wanted) {
                printedChecked_ = i + 1;
                ++passed_;
                return;
            }
        // A miss uses up everything printed so far; later checks see only newer lines.
        printedChecked_ = lines.size();
        return fail("expected the line '" + wanted + "' to have been printed");
    }
    if (subject == "channel") {
        double channel;
        if (!toNumber(words[2], channel, CHANNEL) || words.size() < 4)
            return fail("'expect channel' needs N and playing, paused, stopped, volume V, heard V or file PATH");
        const ChannelReport r = app_.mixer().report(int(channel));
        const std::string& what = words[3];
        // The volume the game set, or what the speakers get with the channel's group and the mute.
        if (what == "volume" || what == "heard") {
            double v;
            if (words.size() < 5 || !toNumber(words[4], v))
                return fail("'expect channel N " + what + "' needs a number");
            const double actual = what == "volume" ? r.volume : app_.mixer().heardVolume(int(channel));
            // The small margin absorbs floating-point rounding, as when 0.1 + 0.2 is compared with
            // 0.3.
            return check(std::abs(actual - v) < 1e-6, "expected channel " + words[2] + " " + what + " at " + words[4] +
                                                          ", but it is at " + formatNumber(actual));
        }
        // The sound last started on the channel, also once it has ended.
        if (what == "file") {
            if (words.size() < 5) return fail("'expect channel N file' needs a sound path");
            return check(r.path == words[4], "expected channel " + words[2] + " to have played " + words[4] +
                                                 ", but it played '" + r.path + "'");
        }
        // Tested before the comparison, so a misspelled state is reported as such and not as a
        // channel in the wrong state.
        if (what != "playing" && what != "paused" && what != "stopped")
            return fail("unknown channel state '" + what + "'");
        return check(stateName(r.state) == what,
                     "expected channel " + words[2] + " " + what + ", but it is " + stateName(r.state));
    }
    if (subject == "opened") {
        const std::string wanted = afterWords(line, 2);
        const auto* links = app_.recordedLinks();
        if (!links) return fail("links are not recorded in this run");
        const auto& opened = links->opened();
        // The links opened since the previous "expect opened". The min keeps the start within the
        // list should it be shorter than the cursor.
        std::vector<std::string> fresh(opened.begin() + std::ptrdiff_t(std::min(openedChecked_, opened.size())),
                                       opened.end());
        // Unlike printed lines, all new links are used up at once, matched or not: when A and B
        // were opened, expecting A passes and B can no longer be expected.
        openedChecked_ = opened.size();
        if (wanted == "none")
            return check(fresh.empty(),
                         "expected no link opened, but '" + (fresh.empty() ? "" : fresh.back()) + "' was");
        return check(std::find(fresh.begin(), fresh.end(), wanted) != fresh.end(),
                     "expected '" + wanted + "' to have been opened" +
                         (fresh.empty() ? std::string(", but nothing was") : ", but '" + fresh.back() + "' was"));
    }
    if (subject == "alert") {
        const std::string wanted = afterWords(line, 2);
        const bool open = app_.alerts().isOpen();
        // The message is built even when the check passes, so current() is read only behind the
        // open test, here and in the check below.
        if (wanted == "none")
            return check(!open, "expected no alert, but '" + (open ? app_.alerts().current().title : "") + "' is open");
        return check(open && app_.alerts().current().title == wanted,
                     "expected alert '" + wanted + "', but " +
                         (open ? "'" + app_.alerts().current().title + "'" : "none") + " is open");
    }

    if (subject == "controls") {
        // `none` for a screen with nothing to act on.
        std::vector<std::string> wanted(words.begin() + 2, words.end());
        // Only a lone "none" means an empty list; next to other words it is taken as a tag.
        if (wanted == std::vector<std::string>{"none"}) wanted.clear();
        std::vector<std::string> tags;
        for (const ControlView& c : app_.controls().top()) tags.push_back(c.tag);
        auto joined = [](const std::vector<std::string>& list) {
            std::string text;
            for (const std::string& t : list) text += (text.empty() ? "" : " ") + t;
            return list.empty() ? std::string("none") : text;
        };
        // The whole list must match in order and length: "expect controls play" fails when the
        // tags are play and quit.
        return check(tags == wanted, "expected controls " + joined(wanted) + ", but they are " + joined(tags));
    }

    // The rest are about display objects.
    const std::string& what = words[2];
    const auto all = allWithTag(subject);
    // Hidden objects are in the list too, so an object that is merely hidden is not absent.
    if (what == "absent") return check(all.empty(), "expected no object '" + subject + "'");
    // With several matches, one shown object is enough for visible. For hidden, at least one must
    // exist and none may be shown, so a misspelled tag does not pass as hidden.
    if (what == "visible" || what == "hidden") {
        bool shown = false;
        for (const auto& o : all) shown = shown || o->isShown();
        if (what == "visible") return check(shown, "expected '" + subject + "' to be visible");
        return check(!all.empty() && !shown, all.empty() ? "expected '" + subject + "' to exist, hidden"
                                                         : "expected '" + subject + "' to be hidden");
    }
    if (all.empty()) return fail("no object '" + subject + "'");
    DisplayObjectPtr o = target(subject);
    // With nothing shown, the last match stands in, so the picture, text or place of a hidden
    // object can still be checked.
    if (!o) o = all.back();
    if (what == "image") {
        // Without a fourth word the wanted path is empty, which matches an object whose picture
        // path is empty.
        const std::string wanted = words.size() > 3 ? words[3] : "";
        const std::string path = picturePath(*o);
        return check(path == wanted, "expected '" + subject + "' to show " + wanted + ", but it shows '" + path + "'");
    }
    if (what == "text") {
        const std::string wanted = afterWords(line, 3);
        // The cast is valid only for Kind::Text, so the kind is tested first; other objects read
        // as "".
        const std::string actual = o->kind() == Kind::Text ? static_cast<const Text&>(*o).text() : "";
        return check(actual == wanted,
                     "expected '" + subject + "' to read '" + wanted + "', but it reads '" + actual + "'");
    }
    if (what == "at") {
        double x, y;
        if (words.size() < 5 || !toNumber(words[3], x) || !toNumber(words[4], y))
            return fail("'expect TARGET at' needs X Y");
        // The object's own origin in content units, not the centre of its box that touches aim at;
        // the two differ when the anchor is off centre.
        const Point p = o->localToContent({0, 0});
        return check(std::abs(p.x - x) <= POSITION_TOLERANCE && std::abs(p.y - y) <= POSITION_TOLERANCE,
                     "expected '" + subject + "' at " + words[3] + " " + words[4] + ", but it is at " +
                         formatNumber(p.x) + " " + formatNumber(p.y));
    }
    if (what == "inside") {
        if (words.size() < 4) return fail("'expect TARGET inside' needs a second target");
        const auto outer = allWithTag(words[3]);
        if (outer.empty()) return fail("no object '" + words[3] + "'");
        DisplayObjectPtr frame = target(words[3]);
        if (!frame) frame = outer.back();
        const Bounds a = shownBounds(o), b = shownBounds(frame);
        // Each edge may stick out by the tolerance: a frame from 0 to 100 accepts a box from -1 to
        // 101.
        const bool inside = a.xMin >= b.xMin - POSITION_TOLERANCE && a.xMax <= b.xMax + POSITION_TOLERANCE &&
                            a.yMin >= b.yMin - POSITION_TOLERANCE && a.yMax <= b.yMax + POSITION_TOLERANCE;
        auto box = [](const Bounds& r) {
            return formatNumber(r.xMin) + " " + formatNumber(r.yMin) + " to " + formatNumber(r.xMax) + " " +
                   formatNumber(r.yMax);
        };
        return check(inside, "expected '" + subject + "' (" + box(a) + ") inside '" + words[3] + "' (" + box(b) + ")");
    }
    // Reached only when the object exists; for a missing one the line has already failed with "no
    // object".
    fail("unknown expectation '" + what + "'");
}

// One line an object: depth, kind, value or "-", visibility, then x, y, both scales, rotation and
// alpha, then the picture path and quoted text where there are any. The visibility is the object's
// isVisible field, whereas expect asks isShown.
void ScriptRunner::dump() {
    auto describe = [](const DisplayObjectPtr& o, int depth) {
        std::string line = std::to_string(depth) + " " + kindName(o->kind()) + " " +
                           (o->value.empty() ? "-" : o->value) + " " + (o->isVisible ? "visible" : "hidden");
        // GCC 12 at -O2 warns falsely (-Wrestrict) on a literal + a temporary string, so this appends.
        for (double v : {o->x, o->y, o->xScale, o->yScale, o->rotation, o->alpha})
            line.append(" ").append(formatNumber(v));
        const std::string path = picturePath(*o);
        if (!path.empty()) line += " " + path;
        if (o->kind() == Kind::Text) line += " \"" + static_cast<const Text&>(*o).text() + "\"";
        log::print(line);
    };
    // The layers come in the same order as in allWithTag, so the dump can be read against what a
    // target picks.
    forEachObject(app_.display().stagePtr(), describe);
    forEachObject(app_.overlay().shared_from_this(), describe);
    forEachObject(app_.marks().shared_from_this(), describe);
}

}  // namespace engine
