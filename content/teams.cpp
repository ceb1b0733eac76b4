#include "content/teams.h"

#include "content/contentlines.h"

namespace zavevu {

namespace {

const QString kFile = QStringLiteral("content/teams.txt");

struct Table {
    std::vector<Team> rows;
    QStringList errors;
};

const Table &table()
{
    static const Table read = [] {
        Table t;
        const std::optional<QString> text = resourceText(QStringLiteral(":/") + kFile);
        if (!text)
            t.errors << kFile + QStringLiteral(": not compiled in");
        else
            t.rows = parseTeams(*text, kFile, &t.errors);
        return t;
    }();
    return read;
}

} // namespace

std::vector<Team> parseTeams(const QString &text, const QString &file, QStringList *errors)
{
    std::vector<Team> out;
    for (const ContentLine &line : contentLines(text)) {
        QStringList columns = line.text.split(QStringLiteral(" | "));
        for (QString &c : columns)
            c = c.trimmed();
        if (columns.size() < 5 || columns.size() > 6 || columns.mid(0, 5).contains(QString())) {
            if (errors)
                *errors << fileLine(file, line.number)
                        + QStringLiteral("not five or six columns separated by \" | \", the first five filled");
            continue;
        }
        Team team{columns[0], columns[1], columns[2], {columns[3]}, columns[4], line.number};
        for (const QString &other : columns.value(5).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            team.capitals << other.trimmed();
        out.push_back(std::move(team));
    }
    return out;
}

const std::vector<Team> &teams() { return table().rows; }

QStringList teamTableErrors() { return table().errors; }

std::vector<const Team *> teamsInCapitals(const QString &name)
{
    std::vector<const Team *> out;
    const QString n = name.trimmed();
    for (const Team &t : teams())
        if (t.capitals.contains(n))
            out.push_back(&t);
    return out;
}

bool sameTeam(const QString &a, const QString &b)
{
    for (const Team *t : teamsInCapitals(a))
        if (t->capitals.contains(b.trimmed()))
            return true;
    return false;
}

const Team *teamOfRecord(const QString &name)
{
    for (const Team &t : teams())
        if (t.record == name)
            return &t;
    return nullptr;
}

} // namespace zavevu
