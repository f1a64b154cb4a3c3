// The window's layout at the design's text height, and whole and unclipped on screens whose
// text height differs (run again with other font resolutions).

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "Unit1.h"
#include "radio_group.h"
#include "window_test_support.h"

namespace {

int textHeightOf(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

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

    void designPlaces_data();
    void designPlaces();
    void windowFontMatchesTheDesign();
    void panelsFillTheClientArea();
    void everythingInsideItsParent();
    void captionsClearTheirValues();
    void fieldsAndButtonsDoNotCollide();
    void highlightCoversExactlyTheText();
};

void LayoutTest::designPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");  // an empty size: a label, sized by its text
    QTest::newRow("Panel4") << "Panel4" << QRect(0, 0, 538, 217);
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 217, 538, 310);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 16, 169, 281);
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(184, 16, 169, 281);
    QTest::newRow("GroupBox3") << "GroupBox3" << QRect(360, 16, 169, 281);
    QTest::newRow("ScrollBarWFS") << "ScrollBarWFS" << QRect(24, 64, 121, 20);
    QTest::newRow("LabeledEditRobc") << "LabeledEditRobc" << QRect(16, 120, 49, 24);
    QTest::newRow("LabeledEditPnad") << "LabeledEditPnad" << QRect(104, 120, 49, 24);
    QTest::newRow("RadioGroupRg") << "RadioGroupRg" << QRect(8, 160, 153, 113);
    QTest::newRow("first radio button") << "RadioGroupRg.Items[0]" << QRect(8, 18, 143, 30);
    QTest::newRow("second radio button") << "RadioGroupRg.Items[1]" << QRect(8, 48, 143, 30);
    QTest::newRow("third radio button") << "RadioGroupRg.Items[2]" << QRect(8, 78, 143, 30);
    QTest::newRow("EditRg") << "EditRg" << QRect(96, 240, 49, 24);
    QTest::newRow("Panel2") << "Panel2" << QRect(16, 224, 17, 17);
    QTest::newRow("Panel3") << "Panel3" << QRect(16, 248, 17, 17);
    QTest::newRow("Image1") << "Image1" << QRect(32, 8, 465, 201);
    QTest::newRow("Robc caption") << "LabeledEditRobc.EditLabel" << QRect(16, 101, 0, 0);
    QTest::newRow("Pnad caption") << "LabeledEditPnad.EditLabel" << QRect(104, 101, 0, 0);
    QTest::newRow("LabelWFS") << "LabelWFS" << QRect(96, 24, 0, 0);
    QTest::newRow("Label2") << "Label2" << QRect(16, 32, 0, 0);
    QTest::newRow("LabelPwe0") << "LabelPwe0" << QRect(112, 184, 0, 0);
    QTest::newRow("Label17") << "Label17" << QRect(40, 248, 0, 0);
}

void LayoutTest::designPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    TForm1 form;
    if (textHeightOf(form.font()) != 16)
        QSKIP("the layout is scaled on this screen");
    const QWidget& widget = findControl(form, control);
    QCOMPARE(widget.pos(), place.topLeft());
    if (!place.isEmpty())
        QCOMPARE(widget.size(), place.size());
    QCOMPARE(form.centralWidget()->size(), QSize(538, 527));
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
    const double ratio = textHeightOf(form.font()) / 16.0;
    QCOMPARE(client.width(), std::lround(538 * ratio));
    QCOMPARE(client.height(), std::lround(527 * ratio));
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
void LayoutTest::fieldsAndButtonsDoNotCollide() {
    TForm1 form;
    const auto& group = findControl<RadioGroup>(form, "RadioGroupRg");
    const QRect third = inForm(*group.button(2), form);
    const QRect rg = inForm(findControl(form, "EditRg"), form);
    QVERIFY(third.top() <= rg.top() && rg.bottom() <= third.bottom());
    for (int index = 0; index < group.count(); ++index) {
        const QRadioButton& button = *group.button(index);
        const int textEnd = button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                            button.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
                            button.fontMetrics().horizontalAdvance(button.text());
        QVERIFY2(textEnd <= button.width(), qPrintable(button.text()));
        if (index == 2)
            QVERIFY(third.left() + textEnd < rg.left());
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
// and follows the figure when it changes.
void LayoutTest::highlightCoversExactlyTheText() {
    TForm1 form;
    form.show();
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    for (int position : {11, 15, 100}) {
        bar.setValue(position);
        for (const QLabel* label : form.centralWidget()->findChildren<QLabel*>()) {
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->size(), label->fontMetrics().size(Qt::TextSingleLine, label->text()));
        }
    }
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
