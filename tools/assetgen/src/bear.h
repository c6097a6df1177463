// The cast: the blue bear, the red bear, the robot bear and the thief, all
// built from one body plan so they belong together.
#pragma once

#include <cairo.h>

#include "paint.h"

enum class BearKind { BLUE, RED, ROBOT, THIEF };

enum class Mood { HAPPY, EXCITED, JOYFUL, SAD, CRY, DIZZY, WORRIED, SLY, THINKING };

// Arm angles are in degrees: 0 hangs down, 90 points sideways and outwards,
// 170 points up; negative angles reach across the belly.
struct Pose {
    double leftArm = 18;
    double rightArm = 18;
    double armLength = 56;
    bool handsAt = false;  // reach the paws to the points below instead
    double leftHandX = 0, leftHandY = 0, rightHandX = 0, rightHandY = 0;
    bool pawsHidden = false;  // paws are drawn by a separate sprite
    double leftFootLift = 0, rightFootLift = 0;
    double faceShift = 0;  // moves the face sideways to turn the head
    bool peek = false;     // tall body without legs, cut off at the bottom
    bool crown = false;
    bool soot = false;
    bool tears = false;
};

/// The bear's main fur colour.
Rgb furColour(BearKind kind);
/// Height of the design space drawBear uses (width is always 200).
double bearDesignHeight(const Pose& pose);
/// Draws a bear in a 200 x bearDesignHeight design space (origin top left).
void drawBear(cairo_t* cr, BearKind kind, Mood mood, const Pose& pose);
/// Draws one paw (a hand sprite frame) centred on (cx, cy) with radius r, opened by 0..1.
void drawPaw(cairo_t* cr, BearKind kind, double cx, double cy, double r, double open);
