// The five fruits of the game, each drawn so that it reads at a glance even
// at the small scales the levels use.
#pragma once

#include <cairo.h>

#include "paint.h"

enum class Fruit { APPLE, BANANA, LEMON, ORANGE, TOMATO };

inline constexpr Fruit ALL_FRUITS[] = {Fruit::APPLE, Fruit::BANANA, Fruit::LEMON, Fruit::ORANGE, Fruit::TOMATO};

/// The fruit's file name stem ("apple", "banana", ...).
const char* fruitStem(Fruit f);
/// The main colour of the fruit's skin.
Rgb fruitColour(Fruit f);
/// Draws the fruit filling a size x size box centred on (cx, cy).
void drawFruit(cairo_t* cr, Fruit f, double cx, double cy, double size);
