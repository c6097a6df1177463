#pragma once

#include <string>
#include <vector>

#include "engine/display/canvas.h"
#include "engine/display/display_object.h"

namespace engine {

/// A picture cut into equal frames, left to right and then row by row.
struct SpriteSheet {
    std::string path;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount = 0;
};

enum class LoopDirection { Forward, Bounce };

/// A named run of frames. Give either `start` and `count` or a `frames`
/// list (1-based frame numbers). `timeMs` is one pass through the frames;
/// `loopCount` passes are played (0 = for ever). Bouncing plays the frames
/// forward, then back, as alternate passes.
struct SpriteSequence {
    std::string name;
    int start = 1;
    int count = 1;
    std::vector<int> frames;
    double timeMs = 1000;
    int loopCount = 0;
    LoopDirection direction = LoopDirection::Forward;
};

/// An animated picture from a sheet. It advances only while it is playing
/// and on the stage; pausing keeps the frame shown.
class Sprite : public DisplayObject {
public:
    /// The first sequence is the current one; the sprite starts paused.
    static std::shared_ptr<Sprite> create(TextureSource& source, const SpriteSheet& sheet,
                                          std::vector<SpriteSequence> sequences);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// Switches to the named sequence at its first frame (paused, as a
    /// sequence change leaves it); unknown names are ignored with a line.
    void setSequence(const std::string& name);
    const std::string& sequence() const { return sequences_[current_].name; }
    /// The 1-based position in the current sequence.
    int frame() const { return index_ + 1; }
    /// The sheet frame (1-based) shown now.
    int sheetFrame() const;
    const SpriteSheet& sheet() const { return sheet_; }

    Size size() const override { return {double(sheet_.frameWidth), double(sheet_.frameHeight)}; }
    void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const override;
    void update(double dtMs) override;

private:
    Sprite() : DisplayObject(Kind::Sprite) {}
    std::vector<int> framesOf(const SpriteSequence& s) const;

    SpriteSheet sheet_;
    Texture texture_;
    std::vector<SpriteSequence> sequences_;
    std::vector<int> frames_;  // sheet frames of the current sequence
    std::size_t current_ = 0;
    int index_ = 0;  // position in frames_
    int pass_ = 0;   // passes completed
    bool backwards_ = false;
    double elapsed_ = 0;  // time into the current frame
    bool playing_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
