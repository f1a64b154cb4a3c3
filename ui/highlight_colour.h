#pragma once

#include <QColor>
#include <QPalette>

// The backgrounds the window gives a value label or a legend panel: the normal one, and those
// of a value more than 20 % or 50 % above its nominal value.
enum class Highlight { clBtnFace, clYellow, clRed };

// The colour of a highlight: the palette's button face, which is also the window's
// background, or pure yellow or pure red.
QColor highlightColour(Highlight highlight, const QPalette& palette);
