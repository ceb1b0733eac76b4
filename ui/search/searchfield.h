#pragma once
#include <QLineEdit>

#include <functional>

class QAbstractItemView;

namespace zavevu::search {

// txtBuscar: takes what is typed and pasted, and gives nothing out. QLineEdit
// would copy a selection to the clipboard by its copy and cut keys, Ctrl+K
// and Ctrl+U, and on X11 hand every selection to the desktop's selection
// after a key or a drag of the mouse; the field edits through QLineEdit's
// functions instead, which touch neither. Up, Down and the page keys take
// the focus to the current result, Enter opens it; Escape is the window's.
// Its border is a plain line, as the results' is: the desktop style's
// rounded frame took a third of the window's first frame, and of every
// letter typed.
class SearchField : public QLineEdit {
public:
    SearchField(QWidget *parent, QAbstractItemView *results, std::function<void()> open);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool edit(QKeyEvent *event);

    QAbstractItemView *m_results;
    std::function<void()> m_open;
};

} // namespace zavevu::search
