// The first-round window: its opening for each edition, its reuse, its
// closing square and its window drag, driven by real mouse and key events.
#define QTEST_QPA_MOUSE_HANDLING // mouse events go through the window, as a user's do
#include <QtTest>

#include "content/texts.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/windows.h"
#include "ui/registerwindows.h"
#include "ui/tournaments/tournaments.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

using namespace zavevu;

namespace {

const QString kWindow = QStringLiteral("frmMundial");

// Where every opening puts things, in pixels (twips / 15, rounded).
const QSize kOpenSize(420, 353);             // 6300 x 5300
const QRect kOpenFrame(17, 13, 387, 320);    // 250, 200, 5800 x 4800
const QRect kOpenText(23, 20, 360, 293);     // 350, 300, 5400 x 4400
const QPoint kOpenClose(407, 1);             // 6100, 20
const QRect kOpenShape(405, 1, 13, 13);      // 6070, 20, 195 x 195

void openFor(int edition)
{
    Module1::MundialActual = qint16(edition);
    openFirstRound();
}

int frameOf(int edition) { return zavevu::edition(edition)->firstRoundFrame; }
QString frameName(int frame) { return QStringLiteral("Frame1(%1)").arg(frame); }
QString textName(int frame) { return QStringLiteral("txtMundial(%1)").arg(frame); }

// A first-round text as its view shows it: one line per line, no CR.
QString shownText(int frame)
{
    return firstRoundText(frame).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QStringList visibleFrames(QWidget *window)
{
    QStringList names;
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        if (!box->isHidden())
            names << box->objectName();
    return names;
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Presses a button at a point of a widget, drags by an offset and lets go
// where the pointer then is on the screen, wherever the window has gone.
void dragBy(QWidget *widget, Qt::MouseButton button, QPoint at, QPoint offset)
{
    QWidget *window = widget->window();
    const QPoint end = window->mapToGlobal(widget->mapTo(window, at) + offset);
    QTest::mousePress(widget, button, {}, at);
    QTest::mouseMove(window, window->mapFromGlobal(end));
    QTest::mouseRelease(window, button, {}, window->mapFromGlobal(end));
}

} // namespace

class FirstRoundWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void cleanup()
    {
        windows::unload(kWindow);
        flushDeletes();
        Module1::MundialActual = 0;
    }

    void firstOpening_data();
    void firstOpening();
    void reuseKeepsPlace_data();
    void reuseKeepsPlace();
    void closeBoxStartsAfresh_data();
    void closeBoxStartsAfresh();
    void everyFrameHasItsTextAfterTheFirstFrame();
    void frameDrawsCaptionOnItsBorder();
    void nothingWithoutFirstRound_data();
    void nothingWithoutFirstRound();
    void onlyBackgroundAndFramesDrag_data();
    void onlyBackgroundAndFramesDrag();
};

void FirstRoundWindowTest::firstOpening_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1954") << 5 << 3 << QString::fromUtf8("MUNDIAL 1954 - SUIZA - 1º RONDA");
    QTest::newRow("1958") << 6 << 4 << QString::fromUtf8("MUNDIAL 1958 - SUECIA - 1º RONDA");
    QTest::newRow("1962") << 7 << 5 << QString::fromUtf8("MUNDIAL 1962 - CHILE - 1º RONDA");
    QTest::newRow("1966") << 8 << 6 << QString::fromUtf8("MUNDIAL 1966 - INGLATERRA - 1º RONDA");
    QTest::newRow("1970") << 9 << 7 << QString::fromUtf8("MUNDIAL 1970 - MEXICO - 1º RONDA");
    QTest::newRow("1974") << 10 << 8 << QString::fromUtf8("MUNDIAL 1974 - ALEMANIA - 1º RONDA");
    QTest::newRow("1978") << 11 << 9 << QString::fromUtf8("MUNDIAL 1978 - ARGENTINA - 1º RONDA");
    QTest::newRow("1982") << 12 << 10 << QString::fromUtf8("MUNDIAL 1982 - ESPAÑA - 1º RONDA");
    QTest::newRow("1986") << 13 << 11 << QString::fromUtf8("MUNDIAL 1986 - MEXICO - 1º RONDA");
    QTest::newRow("1990") << 14 << 12 << QString::fromUtf8("MUNDIAL 1990 - ITALIA - 1º RONDA");
    QTest::newRow("1994") << 15 << 13 << QString::fromUtf8("MUNDIAL 1994 - U.S.A. - 1º RONDA");
    QTest::newRow("1998") << 16 << 14 << QString::fromUtf8("MUNDIAL 1998 - FRANCIA - 1º RONDA");
    QTest::newRow("2002") << 17 << 15 << QString::fromUtf8("MUNDIAL 2002 - COREA / JAPON - 1º RONDA");
    QTest::newRow("2006") << 18 << 16 << QString::fromUtf8("MUNDIAL 2006 -  ALEMANIA 1º RONDA");
}

// From a fresh start: one frame shown, stretched over the window, with its
// own text, and the "X" in its square at the top right.
void FirstRoundWindowTest::firstOpening()
{
    QFETCH(int, edition);
    QFETCH(int, frame);
    QFETCH(QString, caption);

    openFor(edition);
    QWidget *window = windows::find(kWindow);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), kOpenSize);
    QCOMPARE(window->findChildren<QGroupBox *>().size(), kFirstRoundFrameCount);
    QCOMPARE(visibleFrames(window), QStringList{frameName(frame)});

    auto *box = window->findChild<QGroupBox *>(frameName(frame));
    QCOMPARE(box->title(), caption);
    QCOMPARE(box->geometry(), kOpenFrame);
    auto *text = box->findChild<QTextEdit *>(textName(frame));
    QVERIFY(text);
    QCOMPARE(text->geometry(), kOpenText);
    QVERIFY(!text->property("rawText").toString().isEmpty());
    QCOMPARE(text->property("rawText").toString(), firstRoundText(frame));
    QCOMPARE(text->toPlainText(), shownText(frame));

    auto *close = window->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *shape = window->findChild<QWidget *>(QStringLiteral("Shape1"));
    QVERIFY(close && shape);
    QCOMPARE(close->text(), QStringLiteral("X"));
    QCOMPARE(close->pos(), kOpenClose);
    QCOMPARE(shape->geometry(), kOpenShape);
    QVERIFY(kOpenShape.contains(close->geometry().center()));
}

void FirstRoundWindowTest::reuseKeepsPlace_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("1998 then 1962") << 16 << 7;
    QTest::newRow("2006 then 1954") << 18 << 5;
    QTest::newRow("1974 again") << 10 << 10;
}

// The open window is reused: the new edition's frame replaces the old one,
// and a window the user dragged stays where it was put.
void FirstRoundWindowTest::reuseKeepsPlace()
{
    QFETCH(int, before);
    QFETCH(int, after);

    openFor(before);
    QPointer<QWidget> window = windows::find(kWindow);
    QVERIFY(window);
    const QPoint designPlace = window->pos();
    auto *oldFrame = window->findChild<QGroupBox *>(frameName(frameOf(before)));
    dragBy(oldFrame, Qt::LeftButton, QPoint(5, 5), QPoint(40, 25));
    const QPoint moved = window->pos();
    QCOMPARE(moved, designPlace + QPoint(40, 25));

    openFor(after);
    QCOMPARE(windows::find(kWindow), window.data());
    QCOMPARE(window->pos(), moved);
    QCOMPARE(window->size(), kOpenSize);
    QCOMPARE(visibleFrames(window), QStringList{frameName(frameOf(after))});
    QCOMPARE(window->findChild<QGroupBox *>(frameName(frameOf(after)))->geometry(), kOpenFrame);
    auto *text = window->findChild<QTextEdit *>(textName(frameOf(after)));
    QCOMPARE(text->geometry(), kOpenText);
    // A view hidden until now lays its text out as it shows, from the top.
    QCOMPARE(text->toPlainText(), shownText(frameOf(after)));
    QCOMPARE(text->verticalScrollBar()->value(), 0);
}

void FirstRoundWindowTest::closeBoxStartsAfresh_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("space key") << true;
}

// "X" closes and destroys the window; the next opening builds it from its
// design, so the frame stretched before is back at its design place.
void FirstRoundWindowTest::closeBoxStartsAfresh()
{
    QFETCH(bool, byKey);

    openFor(5);
    QPointer<QWidget> first = windows::find(kWindow);
    QVERIFY(first);
    auto *close = first->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(close->accessibleName(), QStringLiteral("X"));
    QVERIFY(close->focusPolicy() & Qt::TabFocus);
    if (byKey)
        QTest::keyClick(close, Qt::Key_Space);
    else
        QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!windows::find(kWindow));
    flushDeletes();
    QVERIFY(first.isNull());

    openFor(16);
    QWidget *second = windows::find(kWindow);
    QVERIFY(second);
    QCOMPARE(visibleFrames(second), QStringList{frameName(14)});
    auto *frame1954 = second->findChild<QGroupBox *>(frameName(3));
    QCOMPARE(frame1954->geometry(), QRect(6, 240, 93, 63)); // 90, 3600, 1395 x 945
    // The hidden frames' text boxes come just after the first frame.
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QTRY_VERIFY(frame1954->findChild<QTextEdit *>(textName(3)));
    QCOMPARE(frame1954->findChild<QTextEdit *>(textName(3))->geometry(), QRect(0, 0, 71, 39));
    auto *frame2002 = second->findChild<QGroupBox *>(frameName(15));
    QCOMPARE(frame2002->findChild<QTextEdit *>(textName(15))->geometry(), QRect(14, 16, 71, 39));
}

// Every frame has its text box once the window has shown: the hidden ones,
// made after the first frame, hidden with their frames, each with its own
// edition's text.
void FirstRoundWindowTest::everyFrameHasItsTextAfterTheFirstFrame()
{
    openFor(13);
    QWidget *window = windows::find(kWindow);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->findChildren<QTextEdit *>(QRegularExpression(QStringLiteral("^txtMundial\\(\\d+\\)$"))).size(),
                 kFirstRoundFrameCount);
    for (const Edition &e : editions()) {
        if (!e.hasFirstRound())
            continue;
        auto *box = window->findChild<QGroupBox *>(frameName(e.firstRoundFrame));
        QVERIFY(box);
        auto *text = box->findChild<QTextEdit *>(textName(e.firstRoundFrame));
        QVERIFY2(text, qPrintable(textName(e.firstRoundFrame)));
        QCOMPARE(text->property("rawText").toString(), firstRoundText(e.firstRoundFrame));
        QCOMPARE(text->isVisibleTo(window), e.number == 13);
    }
    // Another edition's frame, shown now, shows its own text from the top.
    openFor(7);
    auto *text = window->findChild<QTextEdit *>(textName(5));
    QVERIFY(text && text->isVisible());
    QCOMPARE(text->toPlainText(), shownText(5));
    QCOMPARE(text->geometry(), kOpenText);
}

// The shown frame: an etched border all round, whose top line runs through
// the middle of the cyan caption and stops either side of it.
void FirstRoundWindowTest::frameDrawsCaptionOnItsBorder()
{
    openFor(13);
    auto *box = windows::find(kWindow)->findChild<QGroupBox *>(frameName(11));
    QVERIFY(box);
    const QImage shot = box->grab().toImage();
    const int lineY = box->fontMetrics().height() / 2;
    const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 40; };
    const auto cyan = [&](QRgb p) { return qRed(p) < 80 && qGreen(p) > 180 && qBlue(p) > 180; };

    QVERIFY(!dark(0, shot.height() / 2));                // left edge
    QVERIFY(!dark(shot.width() - 1, shot.height() / 2)); // right edge
    QVERIFY(!dark(shot.width() / 2, shot.height() - 1)); // bottom edge
    QVERIFY(!dark(2, lineY));                            // top line, left of the caption
    QVERIFY(!dark(shot.width() - 3, lineY));             // and right of it
    QVERIFY(dark(shot.width() / 2, 0));                  // nothing above the top line
    int cyanPixels = 0;
    for (int y = 0; y < box->fontMetrics().height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            cyanPixels += cyan(shot.pixel(x, y));
    QVERIFY2(cyanPixels > 100, qPrintable(QString::number(cyanPixels)));
    // The caption breaks the line: across it, no pixel of the border's grey
    // or white, only the caption's cyan on black.
    const int captionEnd = 9 + box->fontMetrics().horizontalAdvance(box->title());
    for (int x = 10; x < captionEnd; ++x) {
        const QRgb p = shot.pixel(x, lineY);
        QVERIFY2(dark(x, lineY) || qRed(p) < qGreen(p) - 60, qPrintable(QString::number(x)));
    }
}

void FirstRoundWindowTest::nothingWithoutFirstRound_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("none yet") << 0;
    QTest::newRow("1930") << 1;
    QTest::newRow("1934") << 2;
    QTest::newRow("1938") << 3;
    QTest::newRow("1950") << 4;
    QTest::newRow("past the last") << kEditionCount + 1;
    QTest::newRow("negative") << -1;
}

// Editions without a first round open nothing, and leave an open window
// exactly as it was: not shown again, not resized, same frame.
void FirstRoundWindowTest::nothingWithoutFirstRound()
{
    QFETCH(int, edition);

    openFor(edition);
    QVERIFY(!windows::find(kWindow));

    openFor(5);
    QWidget *window = windows::find(kWindow);
    window->hide();
    openFor(edition);
    QCOMPARE(windows::find(kWindow), window);
    QVERIFY(window->isHidden());
    QCOMPARE(window->size(), kOpenSize);
    QCOMPARE(visibleFrames(window), QStringList{frameName(3)});
}

void FirstRoundWindowTest::onlyBackgroundAndFramesDrag_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    QTest::newRow("frame caption, left") << "frame" << int(Qt::LeftButton) << true;
    QTest::newRow("frame caption, right") << "frame" << int(Qt::RightButton) << true;
    QTest::newRow("window background, middle") << "window" << int(Qt::MiddleButton) << true;
    QTest::newRow("text, left") << "text" << int(Qt::LeftButton) << false;
    QTest::newRow("text, right") << "text" << int(Qt::RightButton) << false;
    QTest::newRow("text box border") << "border" << int(Qt::LeftButton) << false;
    QTest::newRow("text scroll bar") << "scrollbar" << int(Qt::LeftButton) << false;
    QTest::newRow("closing square") << "close" << int(Qt::RightButton) << false;
}

// Any button on the background or a frame moves the window; a press on the
// text box (its border and scroll bar included) or on "X" does not.
void FirstRoundWindowTest::onlyBackgroundAndFramesDrag()
{
    QFETCH(QString, surface);
    QFETCH(int, button);
    QFETCH(bool, drags);

    openFor(13);
    QWidget *window = windows::find(kWindow);
    auto *box = window->findChild<QGroupBox *>(frameName(11));
    auto *text = box->findChild<QTextEdit *>(textName(11));

    QWidget *target = nullptr;
    QPoint at;
    if (surface == QLatin1String("frame")) {
        target = box;
        at = QPoint(100, 5); // on the caption, above the text box
    } else if (surface == QLatin1String("window")) {
        target = window;
        at = QPoint(window->width() / 2, window->height() - 4); // below the frame
    } else if (surface == QLatin1String("text")) {
        target = text->viewport();
        at = target->rect().center();
    } else if (surface == QLatin1String("border")) {
        target = text;
        at = QPoint(0, text->height() / 2);
    } else if (surface == QLatin1String("scrollbar")) {
        target = text->verticalScrollBar();
        at = target->rect().center();
    } else {
        target = window->findChild<QLabel *>(QStringLiteral("Label1"));
        at = target->rect().center();
    }
    QCOMPARE(window->childAt(target->mapTo(window, at)), surface == "window" ? nullptr : target);

    const QPoint before = window->pos();
    const QPoint offset(-30, -6); // keeps every press point inside the window
    dragBy(target, Qt::MouseButton(button), at, offset);
    QCOMPARE(window->pos(), drags ? before + offset : before);
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(window->isVisible());
}

QTEST_MAIN(FirstRoundWindowTest)
#include "tst_firstround_window.moc"
