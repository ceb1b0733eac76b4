#pragma once
#include <QStyledItemDelegate>

namespace zavevu::search {

class ResultsModel;

// Draws a result as the program's black text views draw text: white on
// black, in their fixed-pitch font, the words the query matched in yellow;
// the current result on the desktop's classic navy.
class ResultDelegate : public QStyledItemDelegate {
public:
    ResultDelegate(const ResultsModel *model, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Results are read, never edited.
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }

    static const QColor kMarked;
    static const QColor kCurrent;

private:
    const ResultsModel *m_model;
};

} // namespace zavevu::search
