#include "ui/search/resultsmodel.h"

#include "ui/search/programcatalogue.h"

namespace zavevu::search {

namespace {

// A query as the status line quotes it: on one line, and not so long that
// it pushes the rest out of sight.
QString quoted(const QString &query)
{
    constexpr int kLongest = 40;
    QString shown;
    for (QChar c : query)
        shown += c.isPrint() ? c : QChar(QLatin1Char(' '));
    shown = shown.simplified();
    if (shown.size() > kLongest)
        shown = shown.left(kLongest - 1) + QChar(0x2026);
    return QStringLiteral("«%1»").arg(shown);
}

} // namespace

QString statusText(const QString &query, qsizetype total, qsizetype shown)
{
    if (query.trimmed().isEmpty())
        return QStringLiteral("Escriba un jugador, un equipo, un técnico, un estadio o un año");
    if (total == 0)
        return QStringLiteral("Sin resultados para %1").arg(quoted(query));
    if (total == 1)
        return QStringLiteral("1 resultado");
    if (shown < total)
        return QStringLiteral("%1 resultados; se muestran los %2 primeros").arg(total).arg(shown);
    return QStringLiteral("%1 resultados").arg(total);
}

void ResultsModel::setQuery(const QString &query)
{
    beginResetModel();
    m_query = query;
    m_answer = query.trimmed().isEmpty() ? Index::Answer{}
                                         : programCatalogue().index().find(query, kShownAtMost);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_answer.hits.size());
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return programCatalogue().index().resultText(m_answer.hits[size_t(index.row())]);
    return {};
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int ResultsModel::lineStart(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return programCatalogue().index().lineStart(m_answer.hits[size_t(row)]);
}

const Target *ResultsModel::target(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return &programCatalogue().target(m_answer.hits[size_t(row)].place);
}

} // namespace zavevu::search
