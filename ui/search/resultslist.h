#pragma once
#include <QListView>

#include <functional>

namespace zavevu::search {

// lstResultados: the results, read and opened (Enter, a double click),
// never copied or dragged out; what is typed while they have the focus goes
// to the field, and Escape is the window's. A screen reader is told of the
// current result only while the list has the focus (a result made current
// as the person types must not pull the reader out of the field), and as
// the focus comes in: the result it comes to is read, even the only one.
class ResultsList : public QListView {
public:
    ResultsList(QWidget *parent, std::function<QWidget *()> field);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    std::function<QWidget *()> m_field;
};

} // namespace zavevu::search
