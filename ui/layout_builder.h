#pragma once

#include <QWidget>

// Builds every component of the layout table into the client area, named by its layout name,
// and adapts it to the screen: the measured text height of the client area's font scales
// every position, size and own font, and the client area's own size. Then the labels fit
// their texts, the caption labels follow their fields, the radio buttons are arranged and
// the tab stops are chained in their layout order.
void buildLayout(QWidget& clientArea);
