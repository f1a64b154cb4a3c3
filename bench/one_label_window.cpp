// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick for the program's start-up, beside the empty window: the same window with
// one label in the window font. It pays what any window that shows text pays before its first
// paint (fontconfig's configuration, Qt's font database, a font engine, the glyphs), which the
// empty window never does.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(546, 583);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(14);
    font.setStretch(93);
    QLabel label(QStringLiteral("Tłumik"), &window);
    label.setFont(font);
    window.show();
    return QApplication::exec();
}
