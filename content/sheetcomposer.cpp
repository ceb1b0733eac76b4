#include "content/sheetcomposer.h"

#include "content/sheetcatalogue.h"

#include <QRegularExpression>

namespace zavevu {

namespace {

// Lines of a sheet under construction; blank() adds the empty line that
// separates two blocks.
class Lines {
public:
    void blank() { m_lines << QString(); }
    void add(const QString &line) { m_lines << line; }
    void block(const QString &line)
    {
        blank();
        add(line);
    }
    void blocks(const QStringList &lines)
    {
        for (const QString &l : lines)
            block(l);
    }
    QString joined() const { return m_lines.join(QStringLiteral("\r\n")); }

private:
    QStringList m_lines;
};

// A final opens with an empty line unless its record says `leading-blank 0`.
void composeFinal(const SheetRecord &r, Lines &out)
{
    if (r.field(QStringLiteral("leading-blank")) != QLatin1String("0"))
        out.blank();
    if (r.has(QStringLiteral("prelude"))) {
        out.add(r.field(QStringLiteral("prelude")));
        out.blank();
    }
    out.add(r.field(QStringLiteral("score")));
    out.block(r.field(QStringLiteral("match")));
    // A final without goals has its shoot-out instead; one drawn after extra
    // time tells its goals first, then the shoot-out that decided it.
    if (r.has(QStringLiteral("goals")))
        out.block(r.field(QStringLiteral("goals")));
    if (r.has(QStringLiteral("extra-time")))
        out.add(r.field(QStringLiteral("extra-time")));
    if (r.has(QStringLiteral("shootout")))
        out.block(r.field(QStringLiteral("shootout")));
    out.block(r.field(QStringLiteral("lineup1")));
    out.add(r.field(QStringLiteral("coach1")));
    out.block(r.field(QStringLiteral("lineup2")));
    if (r.has(QStringLiteral("coach2")))
        out.add(r.field(QStringLiteral("coach2")));
}

void composeSummary(const SheetRecord &r, Lines &out)
{
    out.block(QStringLiteral("%1º COPA DEL MUNDO").arg(r.edition));
    out.block(r.field(QStringLiteral("countries")));
    out.block(r.field(QStringLiteral("matches")));
    out.block(r.field(QStringLiteral("goals")));
    const QStringList scorers = r.fieldList(QStringLiteral("topscorers"));
    out.blank();
    for (const QString &line : scorers)
        out.add(line);
}

void composeChampion(const SheetRecord &r, Lines &out)
{
    static const std::pair<const char *, const char *> kFigures[] = {
        {"played", "JUGADOS: "},     {"won", "GANADOS: "},
        {"drawn", "EMPATADOS: "},    {"lost", "PERDIDOS: "},
        {"for", "GOLES A FAVOR: "},  {"against", "GOLES EN CONTRA: "},
    };
    out.block(r.field(QStringLiteral("champion")));
    out.blank();
    if (r.has(QStringLiteral("banner"))) {
        out.add(r.field(QStringLiteral("banner")));
        out.blank();
    }
    for (const auto &[field, label] : kFigures)
        out.add(QLatin1String(label) + r.field(QLatin1String(field)));
    out.add(r.field(QStringLiteral("scorers")));
}

// A score line as it is read out: single blanks, and one either side of the
// dash ("CUBA 3 -RUMANIA 3" would be read as a minus).
QString evened(const QString &scoreLine)
{
    static const QRegularExpression dash(QStringLiteral("\\s*-\\s*"));
    return scoreLine.simplified().replace(dash, QStringLiteral(" - "));
}

} // namespace

QString composeSheet(int edition, int key)
{
    const SheetRecord *r = findSheet(edition, key);
    return r ? composeSheet(*r) : QString();
}

QString sheetResult(int edition, int key)
{
    const SheetRecord *r = findSheet(edition, key);
    if (!r || r->kind == SheetKind::Summary || r->kind == SheetKind::Champion)
        return {};
    QString result = evened(r->field(QStringLiteral("score")));
    if (r->kind == SheetKind::Replay)
        result += QStringLiteral(", desempate: ") + evened(r->field(QStringLiteral("replay")));
    return result;
}

QString composeSheet(const SheetRecord &r)
{
    Lines out;
    const QString score = r.field(QStringLiteral("score"));
    const QStringList scorers = r.fieldList(QStringLiteral("scorers"));
    switch (r.kind) {
    case SheetKind::Plain:
        out.block(score);
        out.blocks(scorers);
        break;
    case SheetKind::ThirdPlace:
        out.block(score);
        out.block(QStringLiteral("Partido 3º Puesto"));
        out.blocks(scorers);
        break;
    case SheetKind::Headed:
        out.block(r.field(QStringLiteral("heading")));
        out.block(score);
        out.blocks(scorers);
        break;
    case SheetKind::ShootOut:
        out.block(score);
        out.blocks(scorers);
        out.block(r.field(QStringLiteral("shootout")));
        break;
    case SheetKind::ExtraTime:
        out.block(score);
        out.blocks(scorers);
        out.block(r.field(QStringLiteral("note")));
        break;
    case SheetKind::Replay:
        out.block(score);
        out.blocks(scorers);
        out.block(r.field(QStringLiteral("note")));
        out.block(QStringLiteral("PARTIDO DESEMPATE:"));
        out.block(r.field(QStringLiteral("replay")));
        out.blocks(r.fieldList(QStringLiteral("replay-scorers")));
        break;
    case SheetKind::Walkover:
        out.block(score);
        out.block(r.field(QStringLiteral("note")));
        break;
    case SheetKind::Final:
        composeFinal(r, out);
        break;
    case SheetKind::Summary:
        composeSummary(r, out);
        break;
    case SheetKind::Champion:
        composeChampion(r, out);
        break;
    }
    return out.joined();
}

} // namespace zavevu
