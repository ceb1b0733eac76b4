#include "ui/search/resultdelegate.h"

#include "content/search/fitline.h"
#include "ui/search/resultsmodel.h"

#include <QPainter>

namespace zavevu::search {

namespace {
constexpr int kPadding = 3; // pixels left and right of the text
}

const QColor ResultDelegate::kMarked(255, 255, 0);
const QColor ResultDelegate::kCurrent(0, 0, 128);

ResultDelegate::ResultDelegate(const ResultsModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

QSize ResultDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), option.fontMetrics.height() + 2};
}

// The text is cut to whole columns of the fixed-pitch font and drawn piece
// by piece, each mark in its colour.
void ResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool current = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, current ? kCurrent : QColor(Qt::black));
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics &fm = option.fontMetrics;
    const int column = std::max(1, fm.horizontalAdvance(QLatin1Char('M')));
    const int columns = (option.rect.width() - 2 * kPadding) / column;
    const FittedLine fitted = fitLine(text, Index::marks(text, m_model->words()),
                                      m_model->lineStart(index.row()), columns);
    painter->save();
    painter->setFont(option.font);
    const int baseline = option.rect.top() + (option.rect.height() - fm.height()) / 2 + fm.ascent();
    int x = option.rect.left() + kPadding;
    int at = 0;
    const auto draw = [&](int end, const QColor &colour) {
        if (end <= at)
            return;
        const QString piece = fitted.text.mid(at, end - at);
        painter->setPen(colour);
        painter->drawText(x, baseline, piece);
        x += fm.horizontalAdvance(piece);
        at = end;
    };
    for (const Span &mark : fitted.marks) {
        draw(mark.start, Qt::white);
        draw(mark.start + mark.length, kMarked);
    }
    draw(int(fitted.text.size()), Qt::white);
    painter->restore();
}

} // namespace zavevu::search
