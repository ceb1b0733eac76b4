#include "core/fontwarmup.h"

#include "core/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zavevu {

namespace {

// Long enough after the first frame for the window system to have shown it.
constexpr int kDelayMs = 30;

// Every letter the windows' texts, captions and tables use.
QString sampleText()
{
    QString text;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        text += QChar(c);
    return text + QString::fromUtf8("ºÁÃÉÊÍÑÓÚáâãäæéêíñóôöúüýć");
}

// Draws the sample once in a font, at the window's pixel ratio and on an
// opaque picture as a window's own, so that the glyphs land in the cache
// the windows draw from. A few letters at a time on a small picture: what
// is drawn outside it would not be drawn at all.
void warmUp(const QFont &font, qreal ratio)
{
    static const QString sample = sampleText();
    constexpr int kLetters = 16;
    QImage canvas(QSize(320, 40) * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setPen(Qt::white);
    painter.setFont(font);
    for (qsizetype at = 0; at < sample.size(); at += kLetters)
        painter.drawText(QPointF(0, 30), sample.mid(at, kLetters));
}

class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget *home)
        : QObject(home)
        , m_home(home)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_home->removeEventFilter(this);
            QTimer::singleShot(kDelayMs, this, &FirstFrameWatch::loadDefaultFont);
        }
        return false;
    }

private:
    // Every text view (a sheet, a first round, a history table) lays its
    // empty document out in the application's default font when it is made,
    // before it takes its own: the first view would load that font, a
    // quarter of its window's first opening. Loading it is the first step;
    // no text is drawn in it.
    void loadDefaultFont()
    {
        QFontMetrics(QFont()).height();
        QTimer::singleShot(0, this, &FirstFrameWatch::next);
    }

    // Then the fonts the windows draw with, one per turn.
    void next()
    {
        const std::vector<QFont> &fonts = windowFonts();
        if (m_done >= fonts.size() || !m_home) {
            deleteLater();
            return;
        }
        warmUp(fonts[m_done++], m_home->devicePixelRatioF());
        QTimer::singleShot(0, this, &FirstFrameWatch::next);
    }

    QPointer<QWidget> m_home;
    size_t m_done = 0;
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
    home->installEventFilter(new FirstFrameWatch(home));
}

} // namespace zavevu
