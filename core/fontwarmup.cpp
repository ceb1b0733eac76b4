#include "core/fontwarmup.h"

#include "core/fonts.h"
#include "core/widgets/firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QTimer>
#include <QWidget>

#include <iterator>

namespace zavevu {

namespace {

// Every letter the windows' texts, captions and tables use.
QString sampleText()
{
    QString text;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        text += QChar(c);
    return text + QString::fromUtf8("ºÁÃÉÊÍÑÓÚáâãäæéêíñóôöúüýć");
}

// A small opaque picture at the window's pixel ratio, as a window's own, so
// that the glyphs drawn on it land in the cache the windows draw from.
QImage canvas(qreal ratio)
{
    QImage image(QSize(320, 40) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

// Draws the sample once in a font, as text: the font is loaded and shaped
// and its letters drawn. A few letters at a time on the small picture: what
// is drawn outside it would not be drawn at all.
void drawSample(const QFont &font, qreal ratio)
{
    static const QString sample = sampleText();
    constexpr int kLetters = 16;
    QImage image = canvas(ratio);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(font);
    for (qsizetype at = 0; at < sample.size(); at += kLetters)
        painter.drawText(QPointF(0, 30), sample.mid(at, kLetters));
}

// Where a letter falls between two device pixels, as Qt draws it: at a
// quarter of a pixel (0, 1/4, 1/2, 3/4) or, from 63/64 on, at the next
// pixel's edge. Qt draws and keeps a letter once for each of these places it
// meets it at, and one line of sample meets each letter at one place only.
constexpr int kPlaces[] = {0, 16, 32, 48, 63}; // in 64ths of a pixel
constexpr int kPlaceCount = int(std::size(kPlaces));

// Draws every letter of the sample at one place between pixels, all on the
// same spot of the small picture.
void drawSampleAt(const QFont &font, qreal ratio, int sixtyFourths)
{
    static const QString sample = sampleText();
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(sample);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    const qreal x = (8 + sixtyFourths / 64.0) / ratio;
    run.setPositions(QList<QPointF>(glyphs.size(), QPointF(x, 30)));
    QImage image = canvas(ratio);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

// Long enough for a click that came meanwhile to have opened its window and
// painted it: the warm-up steps aside for the person's own clicks and keys.
constexpr int kStandAsideMs = 100;

const QString kWarmUpName = QStringLiteral("fontWarmUp");

class WarmUp : public QObject {
public:
    explicit WarmUp(QWidget *home)
        : QObject(home)
        , m_home(home)
    {
        setObjectName(kWarmUpName);
        connect(&m_timer, &QTimer::timeout, this, &WarmUp::step);
        startAfterFirstFrame(home, &m_timer, [this] {
            m_started = true;
            qApp->installEventFilter(this);
        });
    }

    ~WarmUp() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        // A click or a key meanwhile is served first: the next step waits
        // until its window has had time to open.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            if (m_started)
                m_timer.start(kStandAsideMs);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Step 0: the program's faces are added to Qt's list of fonts (the main
    // window settles at the same time, and finds them there). Every text
    // view (a sheet, a first round, a history table) lays its empty document
    // out in the application's default font when it is made, before it takes
    // its own: the first view would load that font, a quarter of its
    // window's first opening. It is loaded; no text is drawn
    // in it. Then, for each font the windows draw with, the sample as text
    // and the sample at each place between pixels.
    void step()
    {
        const std::vector<QFont> &fonts = windowFonts();
        constexpr int kStepsPerFont = 1 + kPlaceCount;
        if (!m_home || m_step > fonts.size() * kStepsPerFont) {
            deleteLater();
            return;
        }
        const size_t at = m_step++;
        const qreal ratio = m_home->devicePixelRatioF();
        if (at == 0) {
            loadFonts();
            QFontMetrics(QFont()).height();
        } else {
            const QFont &font = fonts[(at - 1) / kStepsPerFont];
            const int place = int((at - 1) % kStepsPerFont);
            if (place == 0)
                drawSample(font, ratio);
            else
                drawSampleAt(font, ratio, kPlaces[place - 1]);
        }
        m_timer.start(0);
    }

    QPointer<QWidget> m_home;
    QTimer m_timer;
    size_t m_step = 0;
    bool m_started = false;
};

} // namespace

const std::vector<QFont> &windowFonts()
{
    static const std::vector<QFont> fonts = {
        designFont(Face::SansSerif, 8.25),          // bracket windows, summary table
        designFont(Face::SansSerif, 8.25, Bold),    // captions, closing labels
        designFont(Face::SansSerif, 9.75, Bold),    // the summary table's closing label
        designFont(Face::TimesNewRoman, 15.75, Italic), // the summary table's title
        designFont(Face::CourierNew, 9.75),         // sheets, first rounds, history tables
        designFont(Face::CourierNew, 9.75, Bold | WholePixels), // the tournaments menu
    };
    return fonts;
}

void warmUpFontsAfterFirstFrame(QWidget *home)
{
    new WarmUp(home);
}

bool fontsWarmingUp(const QWidget *home)
{
    return home->findChild<QObject *>(kWarmUpName, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace zavevu
