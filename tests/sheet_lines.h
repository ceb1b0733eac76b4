#pragma once
// The line-by-line comparison of a composed match sheet with the text it must
// show, shared by the tests of the sheets whose whole text is fixed.
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace testing {

// Expected lines typed as UTF-8 literals, one per line of the sheet.
inline QStringList sheetLines(std::initializer_list<const char *> utf8)
{
    QStringList out;
    for (const char *line : utf8)
        out << QString::fromUtf8(line);
    return out;
}

// Line ends inside a line are shown, so that a stray CR or LF is visible.
inline QString visibleLine(QString line)
{
    return line.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// The sheet's text split at its CR LF line ends against the expected lines:
// empty when they agree, else a message naming the first line that differs.
// A line end after the last line shows as an extra empty line.
inline QString sheetLineMismatch(const QString &text, const QStringList &expected)
{
    if (text.isEmpty())
        return QStringLiteral("no sheet under this key");
    const QStringList actual = text.split(QStringLiteral("\r\n"));
    const QString none = QStringLiteral("<no line>");
    for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString got = i < actual.size() ? QLatin1Char('"') + visibleLine(actual.at(i)) + QLatin1Char('"') : none;
        const QString want = i < expected.size() ? QLatin1Char('"') + expected.at(i) + QLatin1Char('"') : none;
        if (got != want)
            return QStringLiteral("line %1:\n   got      %2\n   expected %3").arg(i + 1).arg(got, want);
    }
    return {};
}

} // namespace testing
