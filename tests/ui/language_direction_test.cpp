// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On a desktop whose language is written right to left Qt's own texts speak that language, but
// the window and its boxes stay left to right: the window looks exactly as on a Polish desktop
// but for the texts that differ there, such as the values' decimal separator. Runs with LANG set
// to a right-to-left language (he_IL.UTF-8, ar_EG.UTF-8).

#include <locale.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegion>
#include <QTest>
#include <QTranslator>
#include <clocale>
#include <memory>

#include "app/qt_translations.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/boxes/centred_message_box.h"

namespace {

QString shownText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return {};
}

struct ShownText {
    QString text;
    QRect place;
};

// The window as the user sees it: its pixels, and every named control's text and place.
struct WindowPicture {
    QImage pixels;
    QMap<QString, ShownText> texts;
};

WindowPicture pictureOfTheWindow() {
    TForm1 form;
    showActive(form);
    WindowPicture picture{form.grab().toImage(), {}};
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && control->isVisible()) {
            picture.texts[control->objectName()] = {
                shownText(*control), QRect(control->mapTo(&form, QPoint(0, 0)), control->size())};
        }
    }
    return picture;
}

// Qt's texts in the language of the catalogue installed last: the fields' context menu.
QStringList fieldMenuTexts() {
    TForm1 form;
    const std::unique_ptr<QMenu> menu(
        findControl<QLineEdit>(form, "LabeledEditRobc").createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// The desktop's language becomes Polish, as for the program started on a Polish desktop.
void speakPolish() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    qputenv("LC_ALL", "pl_PL.UTF-8");  // the separator the window reads
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    loadQtTranslations();
}

}  // namespace

class LanguageDirectionTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowStaysLeftToRight();
};

void LanguageDirectionTest::initTestCase() {
    prepareApplication();
    locale_t desktop = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (desktop == static_cast<locale_t>(0))
        QFAIL("the desktop's locale is not installed: scripts/setup.sh generates it");
    freelocale(desktop);
    locale_t polish = newlocale(LC_ALL_MASK, "pl_PL.UTF-8", static_cast<locale_t>(0));
    if (polish == static_cast<locale_t>(0))
        QFAIL("pl_PL.UTF-8 is not installed: scripts/setup.sh generates it");
    freelocale(polish);
    QCOMPARE(QLocale().textDirection(), Qt::RightToLeft);
}

void LanguageDirectionTest::windowStaysLeftToRight() {
    // As the program starts.
    const QStringList englishMenu = fieldMenuTexts();
    loadQtTranslations();
    const QStringList ownLanguageMenu = fieldMenuTexts();
    QVERIFY2(ownLanguageMenu != englishMenu, "Qt has no catalogue for the desktop's language");

    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    {
        TForm1 form;
        form.show();
        QVERIFY(!form.isRightToLeft());
        for (const QWidget* control : form.findChildren<QWidget*>())
            QVERIFY2(!control->isRightToLeft(), qPrintable(control->objectName()));
        CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Floating point overflow."));
        QVERIFY(!box.isRightToLeft());
    }
    const WindowPicture shown = pictureOfTheWindow();

    speakPolish();
    QVERIFY(fieldMenuTexts().contains(QStringLiteral("S&kopiuj\tCtrl+C")));
    const WindowPicture polish = pictureOfTheWindow();

    QCOMPARE(shown.pixels.size(), polish.pixels.size());
    QCOMPARE(shown.texts.keys(), polish.texts.keys());
    // Only values differ, by their decimal separator.
    QRegion differingTexts;
    for (auto text = shown.texts.cbegin(); text != shown.texts.cend(); ++text) {
        const ShownText& inPolish = polish.texts[text.key()];
        if (text->text != inPolish.text) {
            QVERIFY2(inPolish.text.contains(u','), qPrintable(text.key()));
            differingTexts += text->place.united(inPolish.place);
        }
    }
    QVERIFY(!differingTexts.isEmpty());
    QStringList differing;
    for (int y = 0; y < shown.pixels.height(); ++y) {
        for (int x = 0; x < shown.pixels.width(); ++x) {
            if (!differingTexts.contains(QPoint(x, y)) &&
                shown.pixels.pixel(x, y) != polish.pixels.pixel(x, y) && differing.size() < 10)
                differing << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable("pixels differ at " + differing.join(u' ')));
}

QTEST_MAIN(LanguageDirectionTest)
#include "language_direction_test.moc"
