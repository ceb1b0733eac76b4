#include "core/drawncaptions.h"

#include "core/widgets/clicklabel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QResource>

#include <map>

namespace zavevu::drawncaptions {

namespace {

const QString kWindow = QStringLiteral("frmHome");
constexpr quint32 kMagic = 0x5a434150; // "ZCAP"
constexpr int kAlign = 16;

struct Entry {
    Record record;
    const uchar *pixels = nullptr;
    QPixmap pixmap; // made at the first paint, on the pixels where they lie
};

struct Captions {
    QHash<QString, Entry> byLabel;
};

bool g_trusted = true;
// How many labels of which main window have been checked.
QPointer<QWidget> g_home;
int g_checked = 0;

void writeRecords(QDataStream &out, const QList<std::pair<Record, QImage>> &captions,
                  const QList<quint64> &offsets)
{
    out << kMagic << quint32(captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Record &r = captions[i].first;
        out << r.label << r.text << r.font << qint32(r.dpi) << r.size << offsets.value(i);
    }
}

Captions parse(const uchar *data, qint64 length)
{
    Captions captions;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), length);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, count = 0;
    in >> magic >> count;
    if (magic != kMagic)
        return captions;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Entry e;
        qint32 dpi = 0;
        quint64 offset = 0;
        in >> e.record.label >> e.record.text >> e.record.font >> dpi >> e.record.size >> offset;
        e.record.dpi = dpi;
        const qint64 bytesNeeded = qint64(e.record.size.width()) * e.record.size.height() * 4;
        if (in.status() != QDataStream::Ok || offset % kAlign || qint64(offset) + bytesNeeded > length)
            return {};
        e.pixels = data + offset;
        captions.byLabel.insert(e.record.label, e);
    }
    return captions;
}

// The captions drawn at build time for a pixel ratio (1 and 2 were drawn),
// read where the program's data lies; empty for any other ratio.
Captions &captionsFor(qreal ratio)
{
    static std::map<qreal, Captions> loaded;
    const auto it = loaded.find(ratio);
    if (it != loaded.end())
        return it->second;
    Captions &captions = loaded[ratio];
    const QResource file(QStringLiteral(":/captions/%1@%2x.bin").arg(kWindow).arg(ratio));
    if (file.isValid() && file.compressionAlgorithm() == QResource::NoCompression
        && quintptr(file.data()) % 4 == 0)
        captions = parse(file.data(), file.size());
    return captions;
}

// The label's caption as measured at build time, if the label is the main
// window's and shows the same words in the same font at the same dpi. Every
// label of every window is measured through here: a label of another window
// is told apart by its window's name alone.
Entry *measuredEntryOf(const QWidget *label)
{
    const auto *caption = qobject_cast<const ClickLabel *>(label);
    if (!caption || label->window()->objectName() != kWindow)
        return nullptr;
    Captions &captions = captionsFor(label->devicePixelRatioF());
    const auto it = captions.byLabel.find(label->objectName());
    if (it == captions.byLabel.end())
        return nullptr;
    const Record &r = it->record;
    if (r.text != caption->text() || r.dpi != label->logicalDpiY() || r.font != label->font().toString())
        return nullptr;
    return &*it;
}

// The same, drawn at build time at the size the label now has.
Entry *entryOf(const QWidget *label)
{
    Entry *e = measuredEntryOf(label);
    return e && e->record.size == label->size() ? e : nullptr;
}

// The main window's labels that have a caption of build time, in the order
// they were made.
QList<ClickLabel *> labelsWithCaptions(QWidget *home)
{
    QList<ClickLabel *> labels;
    for (ClickLabel *label : home->findChildren<ClickLabel *>())
        if (entryOf(label))
            labels << label;
    return labels;
}

QImage asImage(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// Every label is fitted to its caption as this desktop measures it, and the
// window painted anew.
void giveUp(QWidget *home)
{
    g_trusted = false;
    for (ClickLabel *label : home->findChildren<ClickLabel *>())
        label->setAnchor(label->anchor());
    home->update();
}

} // namespace

QByteArray serialise(const QList<std::pair<Record, QImage>> &captions)
{
    // The records first, with offsets of a fixed width: written once to learn
    // their length, then again with the offsets of the pixels after them.
    QList<quint64> offsets(captions.size(), 0);
    QByteArray file;
    for (int pass = 0; pass < 2; ++pass) {
        file.clear();
        QDataStream out(&file, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        writeRecords(out, captions, offsets);
        qint64 at = file.size();
        for (qsizetype i = 0; i < captions.size(); ++i) {
            at = (at + kAlign - 1) / kAlign * kAlign;
            offsets[i] = quint64(at);
            at += captions[i].second.sizeInBytes();
        }
    }
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QImage image = captions[i].second.convertToFormat(QImage::Format_RGB32);
        file.append(QByteArray(qsizetype(offsets[i]) - file.size(), '\0'));
        for (int y = 0; y < image.height(); ++y)
            file.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    }
    return file;
}

std::optional<QSize> size(const QWidget *label)
{
    if (!g_trusted)
        return std::nullopt;
    if (const Entry *e = measuredEntryOf(label))
        return e->record.size;
    return std::nullopt;
}

QPixmap picture(const QWidget *label)
{
    if (!g_trusted)
        return {};
    Entry *e = entryOf(label);
    if (!e)
        return {};
    if (e->pixmap.isNull()) {
        const qreal ratio = label->devicePixelRatioF();
        const QSize device = (QSizeF(e->record.size) * ratio).toSize();
        // RGB32, the form of an opaque pixmap: the pixmap keeps these bytes.
        e->pixmap = QPixmap::fromImage(
            QImage(e->pixels, device.width(), device.height(), device.width() * 4, QImage::Format_RGB32));
        e->pixmap.setDevicePixelRatio(ratio);
    }
    return e->pixmap;
}

bool checkNext(QWidget *home)
{
    if (!g_trusted || !home)
        return false;
    if (g_home != home) {
        g_home = home;
        g_checked = 0;
    }
    const QList<ClickLabel *> labels = labelsWithCaptions(home);
    if (g_checked >= labels.size())
        return false;
    ClickLabel *label = labels[g_checked++];
    const QPixmap drawn = picture(label);
    const QSize fitted = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    g_trusted = false;
    const QPixmap live = home->grab(label->geometry());
    g_trusted = true;
    if (fitted != label->size() && label->anchor() != ClickLabel::Anchor::Fixed) {
        giveUp(home);
        return false;
    }
    if (asImage(live) != asImage(drawn)) {
        giveUp(home);
        return false;
    }
    return g_checked < labels.size();
}

bool trusted() { return g_trusted; }

bool coversWindow(const QString &name)
{
    return g_trusted && name == kWindow && qApp && !captionsFor(qApp->devicePixelRatio()).byLabel.isEmpty();
}

} // namespace zavevu::drawncaptions
