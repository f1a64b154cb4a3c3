// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout at its own text height, and whole and unclipped on screens whose
// text height differs (run again with other font resolutions).

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

#include "layout/label_fit.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/controls/auto_size_label.h"
#include "ui/controls/radio_group.h"
#include "ui/layout_builder.h"

namespace {

int textHeightOf(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

// How far a caption's width in the window font may stray from the width the layout states.
constexpr int kCaptionWidthSlack = 3;

// The client area's size where the window font's text measures these heights: at 72, 96 and
// 120 dots per inch in Liberation Sans.
const std::pair<int, QSize> kClientSizes[] = {{13, {437, 428}}, {16, {538, 527}}, {21, {706, 692}}};

QRect inForm(const QWidget& widget, const TForm1& form) {
    return {widget.mapTo(&form, QPoint(0, 0)), widget.size()};
}

// Rows of a group: each caption label and the value label on its row.
const std::pair<const char*, const char*> kCaptionedValues[] = {
    {"Label2", "LabelR1R3"},    {"Label3", "LabelR2"},        {"Label4", "LabelPR1"},
    {"Label5", "LabelPR2"},     {"Label6", "LabelPR3"},       {"Label7", "LabelTlumdB"},
    {"Label10", "LabelTlumU"},  {"Label12", "LabelTlumP"},    {"Label8", "LabelUwenom"},
    {"Label11", "LabelIwenom"}, {"Label14", "LabelUweprzep"}, {"Label16", "LabelIweprzet"},
    {"Label9", "LabelPweinf"},  {"Label15", "LabelPwe0"},
};

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void statedPlaces_data();
    void statedPlaces();
    void windowFontMatchesTheDesign();
    void panelsFillTheClientArea();
    void everythingInsideItsParent();
    void captionsClearTheirValues();
    void captionsFitWhereTheyStand();
    void fieldsAndButtonsDoNotCollide();
    void highlightCoversExactlyTheText();
    void widestValuesShowWhole_data();
    void widestValuesShowWhole();
};

// Every control where the window's layout puts it, at the layout's text height of 16 pixels.
// A caption label is as large as its text; in Liberation Sans, narrowed, each caption comes
// within a few pixels of the width the layout states for it, so the captions still end near
// x = 103 and 99 in the two result groups, clear of the value labels at 112. The value labels
// and LabelWFS follow their changing figures: only their corners are stated.
void LayoutTest::statedPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");  // an empty size: only the corner is stated
    const struct {
        const char* name;
        int left, top, width, height;
    } stated[] = {
        {"Panel4", 0, 0, 538, 217},
        {"Image1", 32, 8, 465, 201},
        {"Panel1", 0, 217, 538, 310},
        {"GroupBox1", 8, 16, 169, 281},
        {"GroupBox2", 184, 16, 169, 281},
        {"GroupBox3", 360, 16, 169, 281},
        // "Dane"
        {"Label1", 24, 40, 55, 16},
        {"LabelWFS", 96, 24, 0, 0},
        {"LabeledEditRobc", 16, 120, 49, 24},
        {"LabeledEditRobc.EditLabel", 16, 101, 70, 16},
        {"LabeledEditPnad", 104, 120, 49, 24},
        {"LabeledEditPnad.EditLabel", 104, 101, 56, 16},
        {"ScrollBarWFS", 24, 64, 121, 20},
        {"RadioGroupRg", 8, 160, 153, 113},
        {"RadioGroupRg.Items[0]", 8, 18, 143, 30},
        {"RadioGroupRg.Items[1]", 8, 48, 143, 30},
        {"RadioGroupRg.Items[2]", 8, 78, 143, 30},
        {"EditRg", 96, 240, 49, 24},
        // "Parametry tłumika"
        {"Label2", 16, 32, 87, 16},
        {"LabelR1R3", 112, 32, 0, 0},
        {"Label3", 46, 56, 57, 16},
        {"LabelR2", 112, 56, 0, 0},
        {"Label4", 50, 96, 53, 16},
        {"LabelPR1", 112, 96, 0, 0},
        {"Label5", 50, 120, 53, 16},
        {"LabelPR2", 112, 120, 0, 0},
        {"Label6", 50, 144, 53, 16},
        {"LabelPR3", 112, 144, 0, 0},
        {"Label7", 63, 192, 40, 16},
        {"LabelTlumdB", 112, 192, 0, 0},
        {"LabelTlumU", 112, 216, 0, 0},
        {"Label10", 84, 216, 19, 16},
        {"LabelTlumP", 112, 240, 0, 0},
        {"Label12", 83, 240, 20, 16},
        // "U - I - P"
        {"Label8", 16, 32, 83, 16},
        {"LabelUwenom", 112, 32, 0, 0},
        {"Label11", 23, 56, 76, 16},
        {"LabelIwenom", 112, 56, 0, 0},
        {"Label14", 8, 96, 91, 16},
        {"LabelUweprzep", 112, 96, 0, 0},
        {"Label16", 20, 120, 79, 16},
        {"LabelIweprzet", 112, 120, 0, 0},
        {"Label9", 12, 160, 87, 16},
        {"LabelPweinf", 112, 160, 0, 0},
        {"Label15", 24, 184, 75, 16},
        {"LabelPwe0", 112, 184, 0, 0},
        {"Label13", 40, 224, 106, 13},
        {"Label17", 40, 248, 106, 13},
        {"Panel2", 16, 224, 17, 17},
        {"Panel3", 16, 248, 17, 17},
    };
    for (const auto& [name, left, top, width, height] : stated)
        QTest::newRow(name) << name << QRect(left, top, width, height);
}

void LayoutTest::statedPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    TForm1 form;
    if (textHeightOf(form.font()) != 16)
        QSKIP("the layout is scaled on this screen");
    const QWidget& widget = findControl(form, control);
    QCOMPARE(widget.pos(), place.topLeft());
    if (place.isEmpty())
        return;
    if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        QCOMPARE(widget.height(), place.height());
        // Windows' own text rendering sets the small legend narrower than the layout's room;
        // there a caption only has to fit its room.
#if defined(_WIN32)
        const int narrowest = 0;
#else
        const int narrowest = place.width() - kCaptionWidthSlack;
#endif
        QVERIFY2(
            widget.width() <= place.width() + kCaptionWidthSlack && widget.width() >= narrowest,
            qPrintable(QStringLiteral("%1 pixels wide").arg(widget.width())));
    } else {
        QCOMPARE(widget.size(), place.size());
    }
}

// Liberation Sans, and at the usual 96 dots per inch the design's text height.
void LayoutTest::windowFontMatchesTheDesign() {
    TForm1 form;
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"));
    if (form.logicalDpiY() == 96)
        QCOMPARE(textHeightOf(form.font()), 16);
}

// The client area grows and shrinks with the text height, and the two panels fill it at
// its full width, with no overlap and no band between them.
void LayoutTest::panelsFillTheClientArea() {
    TForm1 form;
    const QWidget& client = *form.centralWidget();
    for (const auto& [textHeight, size] : kClientSizes) {
        if (textHeightOf(form.font()) == textHeight)
            QCOMPARE(client.size(), size);
    }
    const QRect top = findControl(form, "Panel4").geometry();
    const QRect bottom = findControl(form, "Panel1").geometry();
    QCOMPARE(top.topLeft(), QPoint(0, 0));
    QCOMPARE(top.width(), client.width());
    QCOMPARE(bottom.top(), top.bottom() + 1);
    QCOMPARE(bottom.width(), client.width());
    QCOMPARE(bottom.bottom(), client.height() - 1);
}

void LayoutTest::everythingInsideItsParent() {
    TForm1 form;
    form.show();
    for (const QWidget* widget : form.centralWidget()->findChildren<QWidget*>()) {
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
                 qPrintable(widget->objectName()));
    }
    // A group's caption fits across its top.
    for (const QGroupBox* group : form.findChildren<QGroupBox*>()) {
        QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width() - 8,
                 qPrintable(group->objectName()));
    }
}

void LayoutTest::captionsClearTheirValues() {
    TForm1 form;
    for (const auto& [caption, value] : kCaptionedValues) {
        const QRect captionPlace = findControl(form, caption).geometry();
        const QRect valuePlace = findControl(form, value).geometry();
        QCOMPARE(captionPlace.top(), valuePlace.top());
        QVERIFY2(captionPlace.right() + 4 < valuePlace.left(), caption);
    }
    const QRect legend = findControl(form, "Label13").geometry();
    QVERIFY(findControl(form, "Panel2").geometry().right() < legend.left());
}

// EditRg lies on the third row, right of that button's text; the captions of the two fields
// sit above them; the large WFS figure stays above the scroll bar.
// Every caption label is fitted in the font it is drawn in and to the room where it stands:
// whole, and narrowed only as far as that room needs (the small legend needs no narrowing).
void LayoutTest::captionsFitWhereTheyStand() {
    TForm1 form;
    const auto widthIn = [](const QFont& font, int stretch, const QString& text) {
        QFont stretched = font;
        stretched.setStretch(stretch);
        return QFontMetrics(stretched).size(Qt::TextSingleLine, text).width();
    };
    for (const AutoSizeLabel* label : form.centralWidget()->findChildren<AutoSizeLabel*>()) {
        const auto named = [&](const char* name) { return label->objectName() == name; };
        if (std::ranges::any_of(kValueLabelNames, named))
            continue;  // their figures are checked in widestValuesShowWhole
        const int room = label->parentWidget()->width() - label->x() - kValueFrameMargin;
        const int shown = label->shownFont().stretch();
        const QString at = QStringLiteral("%1 at stretch %2 in %3 px")
                               .arg(label->objectName())
                               .arg(shown)
                               .arg(room);
        QVERIFY2(label->text() == label->caption(), qPrintable(at));
        QVERIFY2(widthIn(label->font(), shown, label->caption()) <= room, qPrintable(at));
        if (shown != label->font().stretch()) {
            QVERIFY2(widthIn(label->font(), shown + 1, label->caption()) > room, qPrintable(at));
        }
    }
}

void LayoutTest::fieldsAndButtonsDoNotCollide() {
    TForm1 form;
    const auto& group = findControl<RadioGroup>(form, "RadioGroupRg");
    const QRect third = inForm(*group.button(2), form);
    const QRect rg = inForm(findControl(form, "EditRg"), form);
    QVERIFY(third.top() <= rg.top() && rg.bottom() <= third.bottom());
    for (int index = 0; index < group.count(); ++index) {
        const QRadioButton& button = *group.button(index);
        // The circle, its spacing and the text, as the style lays them out for this button.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const int textEnd = button.style()
                                ->subElementRect(QStyle::SE_RadioButtonContents, &option, &button)
                                .left() +
                            button.fontMetrics().horizontalAdvance(button.text());
        QVERIFY2(textEnd <= button.width(), qPrintable(button.text()));
        if (index == 2) {
            QVERIFY2(third.left() + textEnd < rg.left(),
                     qPrintable(QStringLiteral("text ends at %1, EditRg begins at %2")
                                    .arg(third.left() + textEnd)
                                    .arg(rg.left())));
        }
    }
    for (const char* field : {"LabeledEditRobc", "LabeledEditPnad"}) {
        const QRect place = findControl(form, field).geometry();
        const QRect caption = findControl(form, QString(field) + ".EditLabel").geometry();
        QCOMPARE(caption.left(), place.left());
        QCOMPARE(caption.bottom() + 1 + 3, place.top());
    }
    QVERIFY(findControl(form, "LabelWFS").geometry().bottom() <
            findControl(form, "ScrollBarWFS").y());
}

// Opaque labels the size of their text: a highlight is a block behind exactly the figure,
// and follows the figure when it changes. Read from the painted window: the block is the
// label's 16-pixel row from x = 112, filled to its corners, and the figure's ink lies within
// it, no more than a side bearing from either end.
void LayoutTest::highlightCoversExactlyTheText() {
    TForm1 form;
    form.show();
    if (textHeightOf(form.font()) != 16)
        QSKIP("the layout is scaled on this screen");
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    QWidget& group = findControl(form, "GroupBox3");
    // Around Uwe_przep's value, inside the group's frame.
    const QRect row(100, 90, group.width() - 110, 28);
    // A figure with a decimal point, then one without: a megawatt makes Uwe_przep four digits.
    const struct {
        int position;
        const char* power;
        QColor highlight;
    } cases[] = {{15, "100", QColor(255, 255, 0)}, {100, "1000000", QColor(255, 0, 0)}};
    QList<int> widths;
    for (const auto& [position, power, highlight] : cases) {
        bar.setValue(position);
        replaceText(findControl<QLineEdit>(form, "LabeledEditPnad"), QString::fromUtf8(power));
        const QImage painted = group.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = painted.pixel(row.topLeft());
        QRect block, ink;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left(); x <= row.right(); ++x) {
                const QRgb pixel = painted.pixel(x, y);
                if (pixel != background)
                    block |= QRect(x, y, 1, 1);
                if (pixel != background && pixel != highlight.rgb())
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QString at = QStringLiteral("at %1").arg(position);
        QVERIFY2(block.isValid() && ink.isValid(), qPrintable(at));
        QCOMPARE(block.topLeft(), QPoint(112, 96));
        QCOMPARE(block.height(), 16);
        for (const QPoint corner :
             {block.topLeft(), block.topRight(), block.bottomLeft(), block.bottomRight()}) {
            QCOMPARE(QColor(painted.pixel(corner)), highlight);
        }
        QVERIFY2(block.contains(ink), qPrintable(at));
        QVERIFY2(ink.left() - block.left() <= 2 && block.right() - ink.right() <= 2,
                 qPrintable(at));
        widths << block.width();
    }
    QVERIFY2(widths[0] != widths[1], "the block follows its figure");
}

// Inputs at the reader's limits and the widest figures they give. The widest are ten
// characters, "d.dddE-ddd", which every value but WFS and the attenuations reaches; the
// smallest Robc and Pnad end the pass with an error after Uwe_przep's caption, and the largest
// Robc, Pnad and Rg overflow before any caption, so their neighbours stand in for them.
void LayoutTest::widestValuesShowWhole_data() {
    QTest::addColumn<QString>("robc");
    QTest::addColumn<QString>("pnad");
    QTest::addColumn<int>("rgItem");
    QTest::addColumn<QString>("rg");
    QTest::addColumn<QStringList>("widest");  // "label position figure"
    QTest::newRow("smallest Robc and Pnad")
        << "5e-324"
        << "5e-324" << 0 << "500"
        << QStringList{"LabelR1R3 11 9.881E-324", "LabelR2 11 9.881E-324", "LabelTlumdB 11 12.04",
                       "LabelWFS 11 1.1"};
    QTest::newRow("smallest normal Robc")
        << "2.225e-308"
        << "1e-10" << 0 << "500"
        << QStringList{"LabelR1R3 11 3.467E-308",   "LabelR2 11 4.855E-308",
                       "LabelUwenom 11 1.492E-159", "LabelUweprzep 11 1.492E-159",
                       "LabelTlumdB 88 0.9913",     "LabelTlumU 11 4.583",
                       "LabelTlumP 13 7.667"};
    QTest::newRow("smallest normal Pnad")
        << "1e-10"
        << "2.225e-308" << 0 << "500"
        << QStringList{"LabelPR1 11 1.428E-308",      "LabelPR2 12 1.476E-308",
                       "LabelPR3 11 2.478E-309",      "LabelIwenom 11 1.492E-149",
                       "LabelIweprzet 11 1.641E-149", "LabelPweinf 11 2.023E-308",
                       "LabelPwe0 11 2.447E-308"};
    QTest::newRow("large Robc, small Pnad")
        << "1e300"
        << "1e-300" << 1 << "500"
        << QStringList{"LabelR1R3 11 1.558E300", "LabelPR1 11 7.043E-301",
                       "LabelIweprzet 11 1.048E-300"};
    QTest::newRow("low power") << "50"
                               << "1e-5" << 1 << "500"
                               << QStringList{"LabelIwenom 11 0.0004472",
                                              "LabelIweprzet 11 0.0004685",
                                              "LabelPwe0 11 9.977E-6"};
    QTest::newRow("largest typed Rg that passes")
        << "50"
        << "100" << 2 << "1e300" << QStringList{"LabelUweprzep 11 77.78", "LabelPweinf 100 1000"};
    QTest::newRow("smallest typed Rg")
        << "50"
        << "100" << 2 << "5e-324" << QStringList{"LabelIweprzet 11 1.556", "LabelPwe0 100 1000"};
}

// At every scroll position each value is shown whole, within its room up to the group's frame;
// where a figure needs a narrower stretch, it is drawn exactly as a label in that narrower font
// draws it.
void LayoutTest::widestValuesShowWhole() {
    QFETCH(QString, robc);
    QFETCH(QString, pnad);
    QFETCH(int, rgItem);
    QFETCH(QString, rg);
    QFETCH(QStringList, widest);
    TForm1 form;
    form.show();
    BoxCatcher catcher;  // the smallest inputs end every pass with an error
    // On its indicator: EditRg covers the third item's right part.
    QRadioButton& item = *findControl<RadioGroup>(form, "RadioGroupRg").button(rgItem);
    QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(8, item.height() / 2));
    replaceText(findControl<QLineEdit>(form, "EditRg"), rg);
    replaceText(findControl<QLineEdit>(form, "LabeledEditPnad"), pnad);
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), robc);
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    for (int position = 11; position <= 100; ++position) {
        bar.setValue(position);
        for (const char* name : kValueLabelNames) {
            const auto& label = findControl<AutoSizeLabel>(form, name);
            const QString at = QStringLiteral("%1 at %2: \"%3\" for \"%4\", %5 px from %6 in %7")
                                   .arg(name)
                                   .arg(position)
                                   .arg(label.text(), label.caption())
                                   .arg(label.width())
                                   .arg(label.x())
                                   .arg(label.parentWidget()->width());
            QVERIFY2(label.text() == label.caption(), qPrintable(at));
            QVERIFY2(label.geometry().right() < label.parentWidget()->width() - 2, qPrintable(at));
        }
        for (const QString& expected : widest) {
            const QStringList parts = expected.split(u' ');
            if (parts[1].toInt() != position)
                continue;
            auto& label = findControl<AutoSizeLabel>(form, parts[0]);
            QCOMPARE(label.caption(), parts[2]);
            QVERIFY(label.accessibleName().endsWith(u' ' + parts[2]));
            QWidget roomy;
            roomy.resize(1000, 100);
            AutoSizeLabel reference(&roomy);
            reference.setFont(label.shownFont());
            reference.setPalette(label.palette());
            reference.setAutoFillBackground(label.autoFillBackground());
            reference.setCaption(label.text());
            QCOMPARE(reference.size(), label.size());
            QVERIFY2(reference.grab().toImage() == label.grab().toImage(), qPrintable(expected));
        }
    }
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
