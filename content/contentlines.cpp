#include "content/contentlines.h"

#include <QFile>

namespace zavevu {

std::vector<ContentLine> contentLines(const QString &text)
{
    std::vector<ContentLine> out;
    int number = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        const QStringView trimmed = line.trimmed(); // a CR too
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        out.push_back({number, trimmed.toString()});
    }
    return out;
}

namespace {
QString &workingCopy()
{
    static QString folder;
    return folder;
}
} // namespace

void readContentFrom(const QString &folder) { workingCopy() = folder; }

std::optional<QString> resourceText(const QString &path)
{
    const QString copy = workingCopy().isEmpty() || !path.startsWith(QLatin1String(":/"))
        ? QString()
        : workingCopy() + path.mid(1);
    QFile f(!copy.isEmpty() && QFile::exists(copy) ? copy : path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

QString fileLine(const QString &file, int line) { return QStringLiteral("%1:%2: ").arg(file).arg(line); }

} // namespace zavevu
