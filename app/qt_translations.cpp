// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString catalogueFolder() {
#if FERROWID_CARRIED_QT_TRANSLATIONS
    return QStringLiteral(":/qt/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

void loadQtTranslations() {
    // Set explicitly, the direction stays as it is when a catalogue is installed, rather than
    // following the catalogue's language.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         catalogueFolder())) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
