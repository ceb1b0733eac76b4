#include "content/texts.h"

#include "core/editions.h"

#include <QFile>

namespace zavevu {

namespace {
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return withCrLf(QString::fromUtf8(f.readAll()));
}
} // namespace

QString withCrLf(const QString &text)
{
    QString out(text.size() + text.count(QLatin1Char('\n')), Qt::Uninitialized);
    QChar *to = out.data();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            *to++ = QLatin1Char('\r');
        *to++ = c;
    }
    return out;
}

QString firstRoundText(int frame)
{
    const Edition *e = edition(frame + 2);
    if (!e || e->firstRoundFrame != frame)
        return {};
    return readText(QStringLiteral(":/content/firstround/%1.txt").arg(e->year));
}

QString historyTable(int id)
{
    if (id < 183 || id > 191)
        return {};
    return readText(QStringLiteral(":/content/tournaments/%1.txt").arg(id));
}

} // namespace zavevu
