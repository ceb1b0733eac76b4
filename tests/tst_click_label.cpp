// A clickable label that takes the focus paints its caption exactly where
// QLabel paints a focusable label's caption, without QLabel's rich-text
// document (a document per label cost time and memory, and the main window's
// web address loaded a font for it at start-up).
#include <QtTest>

#include "core/fonts.h"
#include "core/widgets/clicklabel.h"

#include <QLabel>

using namespace zavevu;

namespace {

bool hasDocument(const QWidget *label)
{
    for (const QObject *child : label->children())
        if (QByteArray(child->metaObject()->className()) == "QWidgetTextControl")
            return true;
    return false;
}

// Label and caption set up alike: black on white, no margin, the focus taken
// by Tab as every clickable label of the program takes it.
template<typename Label>
void setUp(Label *label, const QFont &font, Qt::Alignment alignment, const QSize &size)
{
    label->setFont(font);
    label->setAlignment(alignment);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::TabFocus);
    label->setText(QStringLiteral("www.irvalteskev.example"));
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->resize(size);
}

} // namespace

class ClickLabelTest : public QObject {
    Q_OBJECT
private slots:
    void paintsWhereQLabelDoes_data();
    void paintsWhereQLabelDoes();
};

void ClickLabelTest::paintsWhereQLabelDoes_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    const QFont bold = designFont(Face::SansSerif, 8.25, Bold);
    const QFont title = designFont(Face::TimesNewRoman, 15.75, Italic);
    const QFont verdana = designFont(Face::Verdana, 8.25);
    QTest::newRow("web address: centred, 14 high") << bold << int(Qt::AlignCenter) << QSize(163, 14);
    QTest::newRow("centred, 15 high") << bold << int(Qt::AlignCenter) << QSize(163, 15);
    QTest::newRow("centred, 20 high") << verdana << int(Qt::AlignCenter) << QSize(180, 20);
    QTest::newRow("title: centred, 30 high") << title << int(Qt::AlignCenter) << QSize(300, 30);
    QTest::newRow("bottom, 20 high") << bold << int(Qt::AlignHCenter | Qt::AlignBottom) << QSize(163, 20);
    QTest::newRow("top left") << bold << int(Qt::AlignLeft | Qt::AlignTop) << QSize(163, 20);
    QTest::newRow("lower than it is high") << title << int(Qt::AlignCenter) << QSize(300, 18);
}

void ClickLabelTest::paintsWhereQLabelDoes()
{
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QLabel reference;
    ClickLabel label(QStringLiteral("Label1"), nullptr);
    setUp(&reference, font, Qt::Alignment(alignment), size);
    setUp(&label, font, Qt::Alignment(alignment), size);
    for (qreal ratio : {1.0, 2.0}) {
        QPixmap expected(size * ratio), painted(size * ratio);
        expected.setDevicePixelRatio(ratio);
        painted.setDevicePixelRatio(ratio);
        reference.render(&expected);
        label.render(&painted);
        QVERIFY(hasDocument(&reference)); // the reference is the document's painting
        QCOMPARE(painted.toImage(), expected.toImage());
    }
    QVERIFY(!hasDocument(&label));
}

QTEST_MAIN(ClickLabelTest)
#include "tst_click_label.moc"
