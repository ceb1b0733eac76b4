#pragma once
#include "content/search/searchindex.h"

#include <QAbstractListModel>

namespace zavevu::search {

struct Target;

// The results of the query typed, one row each, at most kShownAtMost of
// them; a row's display text is the whole result line. The model hands out
// no data to drag or copy.
class ResultsModel : public QAbstractListModel {
public:
    static constexpr int kShownAtMost = 500;

    using QAbstractListModel::QAbstractListModel;

    // Searches anew; the empty query has no results.
    void setQuery(const QString &query);

    const QString &query() const { return m_query; }
    qsizetype total() const { return m_answer.total; }
    const std::vector<QString> &words() const { return m_answer.words; }
    // Where the line of a row begins in its text (after where it is).
    int lineStart(int row) const;
    const Target *target(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override { return {}; }
    QMimeData *mimeData(const QModelIndexList &) const override { return nullptr; }

private:
    QString m_query;
    Index::Answer m_answer;
};

// The status line under the results.
QString statusText(const QString &query, qsizetype total, qsizetype shown);

} // namespace zavevu::search
