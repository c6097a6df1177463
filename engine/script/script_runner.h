#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/display/display_object.h"

namespace engine {

class App;

/// Plays a script of input and expectations against a running app, for QA
/// and demos. One command a line; '#' starts a comment:
///
///   wait MS                      advance the clock by MS in whole frames
///   tap|press|release TARGET     a finger at the centre of the target
///   drag TARGET X Y [MS]         from the target to content point X Y
///   touch PHASE X Y [ID]         one raw finger event
///   key NAME                     a key going down and up, named as the
///                                window names it: back, left, right, up,
///                                down, tab, enter, space, w, a, s, d...
///   alert N                      answer the open alert with button N
///   window close|fullscreen      the window's close button, the fullscreen key;
///                                `expect window closing|open|fullscreen|windowed`
///   expect ...                   see ScriptRunner::expect; `expect A inside B`
///                                passes when A's on-screen box lies within B's;
///                                `expect controls TAG ...` (or `none`) lists the
///                                top screen's or alert's controls that can be
///                                acted on, in their order
///   goto SCENE [key=value ...]   switch scenes directly
///   dump | screenshot FILE | print TEXT
///
/// A TARGET is a tag or '@' and a picture path; it names the topmost shown
/// object that has it. A failed expectation, a missing target or a number
/// out of its command's range prints "FAIL line N: ..." and the run goes on;
/// the run ends with the line "N passed, M failed". A script with no check
/// at all fails. `expect printed` sees every line since the app was made
/// when the app was started for a script, else since the runner was made.
class ScriptRunner {
public:
    explicit ScriptRunner(App& app);

    /// Runs the script in `file`; returns 0 when nothing failed, 1 otherwise.
    int runFile(const std::string& file);
    /// Runs the lines of a script; same result as runFile.
    int runLines(const std::vector<std::string>& lines);

    /// The centres of the on-screen boxes of every shown object a TARGET
    /// names, in content units and drawing order (the topmost last). For a
    /// test that touches a live page with real fingers.
    std::vector<Point> centresOf(const std::string& name);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    void runLine(const std::vector<std::string>& words, const std::string& rest);
    void expect(const std::vector<std::string>& words, const std::string& rest);
    void check(bool ok, const std::string& what);
    void fail(const std::string& what);
    DisplayObjectPtr target(const std::string& name);
    std::vector<DisplayObjectPtr> allWithTag(const std::string& name);
    Point centreOf(const DisplayObjectPtr& object) const;
    void dump();

    App& app_;
    std::unique_ptr<log::Capture> ownCapture_;
    const log::Capture& printed_;
    std::size_t printedChecked_ = 0;
    std::size_t openedChecked_ = 0;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace engine
