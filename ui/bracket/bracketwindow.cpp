#include "ui/bracket/bracketwindow.h"

#include "content/brackets/captions.h"
#include "content/sheets.h"
#include "core/widgets/controlname.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/pictures.h"
#include "core/widgets/accessibility.h"
#include "core/widgets/clicklabel.h"
#include "core/widgets/keyboardfocus.h"
#include "core/widgets/linewidget.h"
#include "core/widgets/picturebox.h"
#include "core/widgets/windowkinds.h"
#include "ui/bracket/matchnames.h"
#include "ui/bracket/readingorder.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/tournaments.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zavevu {

namespace {

constexpr int kClientWidth = 9075, kClientHeight = 5355;
constexpr int kBallSize = 360;
constexpr int kLabelWidth = 480, kLabelHeight = 195;

ClickLabel::Anchor anchorOf(bracket::Align align)
{
    switch (align) {
    case bracket::Align::Right: return ClickLabel::Anchor::Right;
    case bracket::Align::Left: return ClickLabel::Anchor::Left;
    case bracket::Align::Centre: return ClickLabel::Anchor::Centre;
    }
    return ClickLabel::Anchor::Right;
}

Qt::Alignment textAlignment(bracket::Align align)
{
    switch (align) {
    case bracket::Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case bracket::Align::Left: return Qt::AlignLeft | Qt::AlignTop;
    case bracket::Align::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignRight;
}

// Windows' colour for the text of active title bars, white in its standard
// scheme: the face of the standings box and of the "1º RONDA" button.
const QColor kCaptionTextWhite(255, 255, 255);

// The standings box takes the clicks that miss its labels, so that they do
// not reach the window behind (which would fill it again).
class StandingsBox : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
};

// Enter presses the button as well as Space, as every other control of the
// window takes Enter. Outside a dialog a push button ignores Enter unless it
// is auto-default, and an auto-default button draws the default button's
// frame while it has the focus; a shortcut of the focused button changes
// nothing of its look.
void pressOnEnter(QPushButton *button)
{
    auto *enter = new QShortcut(button);
    enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setContext(Qt::WidgetShortcut);
    enter->setAutoRepeat(false);
    QObject::connect(enter, &QShortcut::activated, button, &QAbstractButton::click);
}

} // namespace

BracketWindow::BracketWindow(const bracket::Layout &layout)
    : m_layout(layout)
{
    setObjectName(QLatin1String(layout.windowName));
    makeToolWindow(this, kClientWidth, kClientHeight);
    setBackground(this, Qt::black);
    setWindowTitle(QStringLiteral("Form1"));
    build();
    orderTabStops();
    formLoad();
}

// Children are created bottom first: lines, pictures, ball buttons, labels,
// the champion button, then the standings box and the "1º RONDA" button,
// which lie above everything else.
void BracketWindow::build()
{
    for (const bracket::LineSlot &l : m_layout.lines)
        new LineWidget(controlName(("Line" + std::to_string(l.array)).c_str(), l.index), l.x1, l.y1, l.x2, l.y2, this);

    m_poster = new PictureBox(QStringLiteral("Image1"), this);
    m_poster->setDesignRect(m_layout.poster);
    m_poster->setFocusPolicy(Qt::TabFocus);
    m_poster->setAccessibleName(QStringLiteral("Resumen del Mundial (cartel)"));
    connect(m_poster, &PictureBox::clicked, this, [this] { requestSheet(bracket::kSummarySheet); });

    if (m_layout.hasMascot) {
        m_mascot = new PictureBox(QStringLiteral("Image2"), this);
        m_mascot->setDesignRect(m_layout.mascot);
        m_mascot->setFocusPolicy(Qt::TabFocus);
        m_mascot->setAccessibleName(QStringLiteral("Resumen del Mundial (mascota)"));
        connect(m_mascot, &PictureBox::clicked, this, [this] { requestSheet(bracket::kSummarySheet); });
    }

    for (const bracket::BallSlot &b : m_layout.balls) {
        auto *ball = new PictureBox(controlName("Image3", b.index), this);
        ball->setDesignRect({b.left, b.top, kBallSize, kBallSize});
        ball->setFocusPolicy(Qt::TabFocus);
        const int key = b.index;
        ball->setSpokenName([this, key] { return ballName(key); });
        connect(ball, &PictureBox::clicked, this, [this, key] { requestSheet(key); });
        m_balls << ball;
    }

    for (const bracket::LabelSlot &slot : m_layout.labels) {
        if (slot.inBox)
            continue;
        addLabel(slot, this, Qt::white);
    }

    m_champion = new PictureBox(QLatin1String(m_layout.championName), this);
    m_champion->setDesignRect(m_layout.champion);
    m_champion->setFocusPolicy(Qt::TabFocus);
    m_champion->setAccessibleName(QStringLiteral("Campeón del Mundial"));
    connect(m_champion, &PictureBox::clicked, this, [this] { requestSheet(bracket::kChampionSheet); });

    buildStandingsBox();

    if (m_layout.hasFirstRoundButton) {
        m_firstRound = new QPushButton(QStringLiteral("1º RONDA"), this);
        m_firstRound->setObjectName(QStringLiteral("Command1"));
        pressOnEnter(m_firstRound);
        m_firstRound->setAccessibleName(m_firstRound->text());
        m_firstRound->setGeometry(m_layout.firstRoundButton.toPixels());
        QPalette pal = m_firstRound->palette();
        pal.setColor(QPalette::Button, kCaptionTextWhite);
        pal.setColor(QPalette::ButtonText, Qt::black);
        m_firstRound->setPalette(pal);
        connect(m_firstRound, &QPushButton::clicked, this, [] { openFirstRound(); });
    }
}

// A Label1 element with its design caption; one that stores a key takes the
// keyboard focus and asks for its sheet on a click.
void BracketWindow::addLabel(const bracket::LabelSlot &slot, QWidget *parent, const QColor &colour)
{
    auto *label = new ClickLabel(controlName("Label1", slot.index), parent);
    label->setTextColor(colour);
    label->setAlignment(textAlignment(slot.align));
    label->setText(QStringLiteral("Label1"));
    label->setDesignRect({slot.left, slot.top, kLabelWidth, kLabelHeight});
    label->setAnchor(anchorOf(slot.align));
    const int key = slot.key;
    if (key != bracket::kNoAction) {
        label->setFocusPolicy(Qt::TabFocus);
        connect(label, &ClickLabel::clicked, this, [this, key] { requestSheet(key); });
    }
    m_labels.insert(slot.index, label);
}

void BracketWindow::buildStandingsBox()
{
    m_box = new StandingsBox(this);
    m_box->setObjectName(QStringLiteral("Frame1"));
    accessibility::present(m_box, accessibility::Presentation::Group);
    m_box->setFrameShape(QFrame::Box);
    m_box->setFrameShadow(QFrame::Plain);
    QPalette pal = m_box->palette();
    pal.setColor(QPalette::Window, kCaptionTextWhite);
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    m_box->setPalette(pal);
    m_box->setAutoFillBackground(true);
    m_box->setGeometry(m_layout.standingsBox.toPixels());
    for (const bracket::LabelSlot &slot : m_layout.labels) {
        if (!slot.inBox)
            continue;
        addLabel(slot, m_box, Qt::black);
    }
}

// The Tab order follows the layout: the bracket's ball buttons and the labels
// that store a key in reading order, then the poster and mascot, the
// champion button, the standings from the top, and "1º RONDA".
void BracketWindow::orderTabStops()
{
    // A stop's id is its place in `controls`.
    std::vector<bracket::Placed> stops;
    QList<QWidget *> controls;
    QHash<int, const bracket::BallSlot *> ballOfKey;
    for (qsizetype i = 0; i < m_balls.size(); ++i) {
        const bracket::BallSlot &b = m_layout.balls[std::size_t(i)];
        stops.push_back({b.left, b.top, 1, int(controls.size())});
        controls << m_balls[i];
        ballOfKey.insert(b.index, &b);
    }
    std::vector<const bracket::LabelSlot *> standings;
    for (const bracket::LabelSlot &slot : m_layout.labels) {
        if (slot.inBox)
            standings.push_back(&slot);
        else if (slot.key != bracket::kNoAction) {
            // A match label reads with the ball button that stores its key.
            const bracket::BallSlot *ball = ballOfKey.value(slot.key);
            stops.push_back({ball ? ball->left : slot.left, ball ? ball->top : slot.top, 0, int(controls.size())});
            controls << m_labels.value(slot.index);
        }
    }
    std::sort(standings.begin(), standings.end(), [](auto *a, auto *b) { return a->top < b->top; });

    QList<QWidget *> chain;
    for (const int id : bracket::readingOrder(std::move(stops)))
        chain << controls[id];
    chain << m_poster;
    if (m_mascot)
        chain << m_mascot;
    chain << m_champion;
    for (const bracket::LabelSlot *slot : standings)
        chain << m_labels.value(slot->index);
    if (m_firstRound)
        chain << m_firstRound;
    chainTabStops(chain);
    // The window opens on its first match, as a person reads the bracket:
    // the first ball button, even where a match label reads before it.
    for (QWidget *stop : std::as_const(chain)) {
        if (auto *ball = qobject_cast<PictureBox *>(stop); ball && m_balls.contains(ball)) {
            stop->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

// Form_Load: the first fill, then the ball icon on every ball button and the
// globe on the champion button.
void BracketWindow::formLoad()
{
    labeles();
    for (PictureBox *ball : std::as_const(m_balls))
        ball->setPicture(pictures::icon(1));
    m_champion->setPicture(pictures::icon(2));
}

// The edition of this number if the catalogue shows it in this window.
const Edition *BracketWindow::servedEdition(int number) const
{
    const Edition *e = edition(number);
    return e && std::strcmp(e->bracketWindow, m_layout.windowName) == 0 ? e : nullptr;
}

void BracketWindow::labeles()
{
    if (m_firstRound)
        m_firstRound->setVisible(true);
    const Edition *e = servedEdition(Module1::MundialActual);
    if (!e)
        return;
    m_edition = e->number;
    setWindowTitle(QString::fromUtf8(e->bracketTitle));
    m_poster->setPicture(pictures::bitmap(e->poster));
    if (m_mascot)
        m_mascot->setPicture(e->mascot ? pictures::bitmap(e->mascot) : pictures::empty());
    writeCaptions(*e);
    nameForEdition(*e);
    // An edition without a first round to show (1934, 1938) hides the button.
    if (m_firstRound && e->firstRoundFrame == 0)
        m_firstRound->setVisible(false);
}

// The edition's captions, from content/brackets. Every label of the layout
// has one there (tst_bracket_captions holds the files to that), so no text
// of an edition shown before remains.
void BracketWindow::writeCaptions(const Edition &e)
{
    const BracketCaptions *captions = bracketCaptions(e.year);
    if (!captions)
        return;
    for (const BracketCaption &c : captions->captions) {
        if (ClickLabel *label = m_labels.value(c.label)) {
            const QString caption = c.text;
            label->setCaption(caption);
            label->setAccessibleName(caption);
        }
    }
}

// What a screen reader calls the pictures and the standings: what each
// opens, for the edition shown (the champion by its team). The ball buttons
// name their rounds and matches when a reader asks (ballName); it is told
// here that their names changed.
void BracketWindow::nameForEdition(const Edition &e)
{
    const QString summary = QStringLiteral("Resumen del Mundial %1 (%2)").arg(e.year);
    m_poster->setAccessibleName(summary.arg(QStringLiteral("cartel")));
    if (m_mascot)
        m_mascot->setAccessibleName(summary.arg(e.mascot ? QStringLiteral("mascota") : QStringLiteral("sin mascota")));
    m_champion->setAccessibleName(sheetName(e.number, bracket::kChampionSheet));
    m_box->setAccessibleName(QStringLiteral("Posiciones del Mundial %1").arg(e.year));
    const QString opens = QStringLiteral("Abre la ficha del campeón del Mundial %1").arg(e.year);
    for (ClickLabel *standing : m_box->findChildren<ClickLabel *>(Qt::FindDirectChildrenOnly))
        standing->setAccessibleDescription(opens);
    for (PictureBox *ball : std::as_const(m_balls))
        accessibility::announceNameChange(ball);
}

QString BracketWindow::ballName(int key) const { return sheetName(m_edition, key); }

void BracketWindow::requestSheet(int key)
{
    Module1::PartidoActual = static_cast<qint16>(key);
    Partidos();
}

// Form_Click: a left click on the background (lines let clicks through)
// fills the window again.
void BracketWindow::mousePressEvent(QMouseEvent *event)
{
    m_backgroundPressed = event->button() == Qt::LeftButton;
}

void BracketWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_backgroundPressed)
        return;
    m_backgroundPressed = false;
    if (rect().contains(event->position().toPoint()))
        labeles();
}

} // namespace zavevu
