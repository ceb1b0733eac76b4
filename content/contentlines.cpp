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

std::optional<QString> resourceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

QString fileLine(const QString &file, int line) { return QStringLiteral("%1:%2: ").arg(file).arg(line); }

} // namespace zavevu
