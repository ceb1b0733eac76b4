#include "ui/tournaments/firstroundwindow.h"

#include "content/texts.h"
#include "core/widgets/controlname.h"
#include "core/editions.h"
#include "core/fonts.h"
#include "core/twips.h"
#include "core/widgets/accessibility.h"
#include "core/widgets/captionframe.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/outline.h"
#include "core/widgets/readonlytextview.h"
#include "core/widgets/windowdrag.h"
#include "core/widgets/firstframe.h"
#include "core/widgets/windowkinds.h"

#include <QGroupBox>
#include <QTimer>

namespace zavevu {

namespace {

const QColor kCyan(0, 255, 255);

// Where the design puts each frame, and its text box inside it. The grid is
// never seen: every frame is hidden before the window first shows.
struct FramePlace {
    int frame;
    int left, top;         // of the frame, in the window
    int textLeft, textTop; // of the text box, in the frame
};

constexpr int kFrameWidth = 1395, kFrameHeight = 945;
constexpr int kTextWidth = 1065, kTextHeight = 585;

// The last place, in the window's top left corner, is 2006's; the design put
// its newest frame there, and so does this window with any frame after it.
constexpr FramePlace kPlaces[] = {
    {3, 90, 3600, 0, 0},     {4, 1830, 90, 30, 0},    {5, 1800, 1320, 0, 0},
    {6, 1830, 2430, 30, 0},  {7, 1860, 3570, 0, 0},   {8, 3690, 60, 0, 0},
    {9, 3690, 1320, 30, 0},  {10, 3690, 2430, 0, 0},  {11, 3750, 3570, 0, 0},
    {12, 5640, 60, 0, 0},    {13, 5610, 1320, 0, 0},  {14, 5610, 2400, 0, 0},
    {15, 5610, 3570, 210, 240}, {16, 0, 0, 210, 240},
};

const FramePlace &placeOf(int frame)
{
    for (const FramePlace &place : kPlaces)
        if (place.frame == frame)
            return place;
    return std::end(kPlaces)[-1];
}

// Where a frame's widgets are kept, or -1 for a frame that no edition has.
int slotOf(int frame)
{
    const int slot = frame - kFirstRoundFrame;
    return slot >= 0 && slot < kFirstRoundFrameCount ? slot : -1;
}

// The opening's geometry: the chosen frame over most of the window, its text
// box 50 twips short of the frame's right edge and 100 short of its bottom,
// and the closing square right of the frame.
constexpr int kOpenWidth = 6300, kOpenHeight = 5300;
constexpr TwipsRect kOpenFrame{250, 200, 5800, 4800};
constexpr TwipsRect kOpenText{350, 300, 5400, 4400};
constexpr TwipsRect kOpenClose{6100, 20, 135, 195};
constexpr TwipsRect kOpenShape{6070, 20, 195, 195};

constexpr TwipsRect kDesignClose{900, 1020, 135, 195};
constexpr TwipsRect kDesignShape{870, 1020, 195, 195};

} // namespace

FirstRoundWindow::FirstRoundWindow()
{
    setObjectName(QStringLiteral("frmMundial"));
    makeBorderless(this, 7530, 5055, Qt::black);
    // Colours and font that every frame and text box shares, set once here
    // before they exist: each takes them as it is made (setting them on
    // twenty-eight widgets one by one was a tenth of the window's making).
    QPalette shared = palette();
    shared.setColor(QPalette::WindowText, kCyan); // the frames' captions
    shared.setColor(QPalette::Base, Qt::black);
    shared.setColor(QPalette::Text, Qt::white);
    setPalette(shared);
    setFont(designFont(Face::SansSerif, 8.25, Bold));
    for (const Edition &e : editions())
        if (e.hasFirstRound())
            buildFrame(e);
    buildCloseBox();
    // The frames move the window; their text boxes do not (see buildFrame).
    WindowDrag::attach(this, QList<QWidget *>(m_frames.begin(), m_frames.end()));
    // The text boxes of the hidden frames are made once the window has shown
    // its first frame: making thirteen text boxes nobody sees yet was a third
    // of the window's first opening.
    connect(&m_rest, &QTimer::timeout, this, [this] {
        for (int slot = 0; slot < kFirstRoundFrameCount; ++slot)
            if (m_frames[slot])
                textOf(slot);
    });
    startAfterFirstFrame(this, &m_rest);
}

void FirstRoundWindow::buildFrame(const Edition &edition)
{
    const int frame = edition.firstRoundFrame;
    const FramePlace &place = placeOf(frame);

    auto *box = new CaptionFrame(QString::fromUtf8(edition.firstRoundCaption), this);
    box->setObjectName(controlName("Frame1", frame));
    box->setGeometry(twipsRect(place.left, place.top, kFrameWidth, kFrameHeight));
    // Its caption is the window's name to a reader, who hears it once: the
    // text stands straight under the window.
    accessibility::present(box, accessibility::Presentation::Hidden);
    m_frames[slotOf(frame)] = box;
}

ReadOnlyTextView *FirstRoundWindow::textOf(int slot)
{
    if (!m_texts[slot])
        buildText(slot);
    return m_texts[slot];
}

void FirstRoundWindow::buildText(int slot)
{
    const int frame = kFirstRoundFrame + slot;
    const FramePlace &place = placeOf(frame);
    auto *text = new ReadOnlyTextView(controlName("txtMundial", frame), m_frames[slot]);
    text->setFont(designFont(Face::CourierNew, 9.75));
    text->setGeometry(twipsRect(place.textLeft, place.textTop, kTextWidth, kTextHeight));
    // A press anywhere on the text box, its border and scroll bar included,
    // stays there: it must not reach the frame and move the window.
    text->setAttribute(Qt::WA_NoMousePropagation);
    // Each text is read when its frame first shows.
    text->setRawTextSource([frame] { return firstRoundText(frame); });
    m_texts[slot] = text;
}

void FirstRoundWindow::buildCloseBox()
{
    m_shape = addOutline(QStringLiteral("Shape1"), kDesignShape, kCyan, this);

    m_close = new ClickLabel(QStringLiteral("Label1"), this);
    m_close->setTextFormat(Qt::PlainText);
    m_close->setFont(designFont(Face::SansSerif, 8.25, Bold));
    m_close->setTextColor(kCyan);
    m_close->setCaption(QStringLiteral("X"));
    m_close->setAnchor(ClickLabel::Anchor::Left);
    m_close->setDesignRect(kDesignClose);
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setAccessibleName(m_close->text());
    // Closing destroys the window later, once this click has been handled.
    connect(m_close, &ClickLabel::clicked, this, &QWidget::close);
}

void FirstRoundWindow::showFrame(int frame)
{
    const int slot = slotOf(frame);
    if (slot < 0)
        return;
    setFixedSize(twipsSize(kOpenWidth, kOpenHeight));
    for (QGroupBox *box : m_frames)
        box->hide();
    QGroupBox *box = m_frames[slot];
    ReadOnlyTextView *text = textOf(slot);
    box->show();
    // The window shows no title bar, but window lists and switchers name it
    // by the frame it shows.
    setWindowTitle(box->title());
    box->setGeometry(kOpenFrame.toPixels());
    text->setGeometry(kOpenText.toPixels());
    m_close->setDesignRect(kOpenClose);
    m_shape->setGeometry(kOpenShape.toPixels());
    // The arrow and page keys scroll the shown text at once.
    text->setFocus();
}

} // namespace zavevu
