// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On a Polish desktop Qt's own texts, such as the fields' context menu, are Polish, while the
// program's own captions and messages stay exactly as they are. Runs with LANG=pl_PL.UTF-8.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "app/qt_translations.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"

// Checks that loading Qt's Polish translations changes the texts Qt supplies and leaves the
// program's own alone. The translations are loaded once, before the first form exists, and every
// test then builds a fresh form, so no edit carries over. Two tests read context menus; the last
// reads the menu bar and the message boxes.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        prepareApplication();
        loadQtTranslations();
    }

    void fieldMenuIsPolish_data();
    void fieldMenuIsPolish();
    void valueMenuIsPolish();
    void ownTextsStayAsTheyAre();
};

void TranslationsTest::fieldMenuIsPolish_data() {
    // The column name must match the variable in QFETCH; the values are object names looked up in
    // the form.
    QTest::addColumn<QString>("field");
    QTest::newRow("Robc") << "LabeledEditRobc";
    QTest::newRow("Pnad") << "LabeledEditPnad";
    QTest::newRow("Rg") << "EditRg";
}

void TranslationsTest::fieldMenuIsPolish() {
    QFETCH(QString, field);
    TForm1 form;
    // The caller owns this menu. Declared after the form, it is destroyed before the field it
    // belongs to.
    const std::unique_ptr<QMenu> menu(
        findControl<QLineEdit>(form, field).createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Separators would add empty strings to the list. A text like "&Cofnij\tCtrl+Z" is cut to
        // "&Cofnij".
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);  // without the shortcut
    }
    QCOMPARE(texts, QStringList({"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń",
                                 "Zaznacz wszystko"}));
}

void TranslationsTest::valueMenuIsPolish() {
    TForm1 form;
    showActive(form);
    QCOMPARE(contextMenuTexts(findControl<QLabel>(form, "LabelR1R3")), QStringList{"S&kopiuj"});
}

void TranslationsTest::ownTextsStayAsTheyAre() {
    TForm1 form;
    form.show();
    QStringList menu;
    for (const QAction* action : form.menuBar()->actions())
        menu << action->text();
    QCOMPARE(menu, QStringList({"&Zakończ", "&O programie"}));

    // Created before the edits, so that it is there for the box each one raises.
    BoxCatcher catcher;
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), QStringLiteral("0"));
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), QStringLiteral("x"));
    QCOMPARE(catcher.texts(),
             QStringList({"Musi być Robc > 0",
                          QStringLiteral("'x' is not a valid floating point value.")}));
    // The comparison above has already ensured two boxes, so this loop cannot pass by running zero
    // times.
    for (const SeenBox& box : catcher.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Ferrowid"));
        QCOMPARE(box.okText, QStringLiteral("OK"));
    }
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
