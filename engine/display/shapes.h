#pragma once

#include "engine/display/display_object.h"

namespace engine {

/// A filled rectangle, with rounded corners when cornerRadius > 0, and an
/// optional outline drawn inside its edge.
class Rect : public DisplayObject {
public:
    static std::shared_ptr<Rect> create(double width, double height, double cornerRadius = 0);

    double width = 0;
    double height = 0;
    double cornerRadius = 0;
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 1};
    double strokeWidth = 0;

    Size size() const override { return {width, height}; }
    void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const override;

private:
    Rect() : DisplayObject(Kind::Rect) {}
};

/// A filled circle around its position (its anchor is always the centre).
class Circle : public DisplayObject {
public:
    static std::shared_ptr<Circle> create(double radius);

    double radius = 0;
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 1};
    double strokeWidth = 0;

    Size size() const override { return {2 * radius, 2 * radius}; }
    bool hitTest(Point content) const override;
    void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const override;

private:
    Circle() : DisplayObject(Kind::Circle) {}
};

using RectPtr = std::shared_ptr<Rect>;
using CirclePtr = std::shared_ptr<Circle>;

}  // namespace engine
