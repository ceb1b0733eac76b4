// The click of labels and pictures: what the mouse and the keys must do for a
// control to count one click. A clickable label that takes the focus paints
// its caption exactly where QLabel paints a focusable label's caption,
// without QLabel's rich-text document (a document per label cost time and
// memory, and the main window's web address loaded a font for it at
// start-up).
#include <QtTest>

#include "core/fonts.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/picturebox.h"

#include <QLabel>
#include <QStyleHints>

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

// A window holding one control of each clickable kind, counting clicks.
struct Controls {
    QWidget window;
    ClickLabel *label = new ClickLabel(QStringLiteral("Label1"), &window);
    PictureBox *picture = new PictureBox(QStringLiteral("Image1"), &window);
    int clicks = 0;

    Controls()
    {
        window.resize(200, 100);
        label->setGeometry(20, 20, 60, 30);
        picture->setGeometry(110, 20, 60, 30);
        label->setFocusPolicy(Qt::TabFocus);
        picture->setFocusPolicy(Qt::TabFocus);
        QObject::connect(label, &ClickLabel::clicked, [this] { ++clicks; });
        QObject::connect(picture, &PictureBox::clicked, [this] { ++clicks; });
    }
    QWidget *named(const QString &kind)
    {
        if (kind == QLatin1String("label"))
            return label;
        return picture;
    }
};

} // namespace

class ClickLabelTest : public QObject {
    Q_OBJECT
private slots:
    void clickRule_data();
    void clickRule();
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

// A gesture is a list of steps on the window: "press", "release" (left
// button, on the control), "release outside" (on the window, away from the
// control), "right", "double" (a real double click: press, release, press,
// release at once), "return", "space".
void ClickLabelTest::clickRule_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("gesture");
    QTest::addColumn<int>("clicks");
    for (const char *kind : {"label", "picture"}) {
        const auto row = [kind](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", kind, name) << QString::fromLatin1(kind);
        };
        row("press and release inside") << QStringList{"press", "release"} << 1;
        row("press alone") << QStringList{"press"} << 0;
        row("released outside") << QStringList{"press", "release outside"} << 0;
        row("release without a press") << QStringList{"release"} << 0;
        row("right button") << QStringList{"right"} << 0;
        row("double click") << QStringList{"double"} << 1;
        row("two double clicks") << QStringList{"double", "double"} << 2;
        row("Enter") << QStringList{"return"} << 1;
        row("Space") << QStringList{"space"} << 1;
    }
}

void ClickLabelTest::clickRule()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, gesture);
    QFETCH(int, clicks);
    Controls controls;
    controls.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controls.window));
    QWidget *control = controls.named(kind);
    QWindow *handle = controls.window.windowHandle();
    const QPoint inside = control->geometry().center();
    const QPoint outside(190, 90);
    // Far enough apart in time that no two gestures make a double click.
    const int apart = 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const QString &step : gesture) {
        if (step == QLatin1String("press"))
            QTest::mousePress(handle, Qt::LeftButton, {}, inside, apart);
        else if (step == QLatin1String("release"))
            QTest::mouseRelease(handle, Qt::LeftButton, {}, inside);
        else if (step == QLatin1String("release outside"))
            QTest::mouseRelease(handle, Qt::LeftButton, {}, outside);
        else if (step == QLatin1String("right"))
            QTest::mouseClick(handle, Qt::RightButton, {}, inside, apart);
        else if (step == QLatin1String("double"))
            QTest::mouseDClick(handle, Qt::LeftButton, {}, inside, apart);
        else {
            control->setFocus();
            QTest::keyClick(control, step == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        }
    }
    QCOMPARE(controls.clicks, clicks);
}

QTEST_MAIN(ClickLabelTest)
#include "tst_click_label.moc"
