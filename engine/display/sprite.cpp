/*
 * Plays runs of frames from one sheet texture. A sequence is first resolved by framesOf into a
 * plain list of sheet frames, update moves a position along that list as time passes, and draw
 * cuts the frame at that position out of the texture. The list and the position belong together,
 * so setSequence replaces the one and resets the other in the same step.
 */
#include "engine/display/sprite.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/display/image.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(TextureSource& source, const SpriteSheet& sheet,
                                       std::vector<SpriteSequence> sequences) {
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->sheet_ = sheet;
    s->texture_ = source.image(sheet.path);
    // At least one sequence must exist, because `current_` is used as an index without a check.
    if (sequences.empty()) {
        SpriteSequence all;
        all.name = "default";
        all.count = std::max(sheet.frameCount, 1);
        sequences.push_back(all);
    }
    s->sequences_ = std::move(sequences);
    s->frames_ = s->framesOf(s->sequences_[0]);
    return s;
}

std::vector<int> Sprite::framesOf(const SpriteSequence& s) const {
    std::vector<int> frames = s.frames;
    if (frames.empty())
        for (int i = 0; i < std::max(s.count, 1); ++i) frames.push_back(s.start + i);
    // Frames outside the sheet are pulled to its nearest end: start 3 with count 4 on a sheet of 5
    // gives 3, 4, 5, 5. The result is never empty, which update relies on when it divides by its
    // length.
    for (int& f : frames) f = std::clamp(f, 1, std::max(sheet_.frameCount, 1));
    return frames;
}

void Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        current_ = i;
        frames_ = framesOf(sequences_[i]);
        index_ = pass_ = 0;
        backwards_ = false;
        elapsed_ = 0;
        playing_ = false;
        return;
    }
    log::notice("SPRITE", "no sequence named '" + name + "' in " + sheet_.path);
}

int Sprite::sheetFrame() const { return frames_[std::size_t(index_)]; }

void Sprite::update(double dtMs) {
    if (!playing_) return;
    const SpriteSequence& seq = sequences_[current_];
    const int n = int(frames_.size());
    const double frameMs = seq.timeMs / n;
    if (frameMs <= 0) return;
    elapsed_ += dtMs;
    // One long step may cross several frames: at 250 ms a frame, 600 ms moves on two and keeps 100
    // ms for the next call.
    while (elapsed_ >= frameMs && playing_) {
        elapsed_ -= frameMs;
        const int next = index_ + (backwards_ ? -1 : 1);
        if (next >= 0 && next < n) {
            index_ = next;
            continue;
        }
        // End of a pass.
        ++pass_;
        // Stopping leaves `index_` where it is, so the last frame of the final pass stays on show.
        if (seq.loopCount != 0 && pass_ >= seq.loopCount) {
            playing_ = false;
            elapsed_ = 0;
            break;
        }
        if (seq.direction == LoopDirection::Bounce && n > 1) {
            // The turn also steps off the end frame, so it is not shown twice: four frames run 1 2
            // 3 4 3 2 1 2.
            backwards_ = !backwards_;
            index_ += backwards_ ? -1 : 1;
        } else {
            index_ = 0;
        }
    }
}

void Sprite::draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const {
    if (!texture_.isValid() || sheet_.frameWidth <= 0 || sheet_.frameHeight <= 0) return;
    const int columns = std::max(texture_.width / sheet_.frameWidth, 1);
    // Zero-based for the grid arithmetic: with 4 columns, sheet frame 6 becomes 5, which is column
    // 1, row 1.
    const int f = sheetFrame() - 1;
    const double sx = double(f % columns) * sheet_.frameWidth, sy = double(f / columns) * sheet_.frameHeight;
    drawTextureBox(canvas, toTarget, texture_, {sx, sy, sx + sheet_.frameWidth, sy + sheet_.frameHeight}, localBounds(),
                   Color{}, parentAlpha * alpha);
}

}  // namespace engine
