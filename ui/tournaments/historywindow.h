#pragma once
#include <QWidget>

class QCloseEvent;

namespace zavevu {

class ReadOnlyTextView;

// frmLigas: the history table of one of the other tournaments, in a
// fixed-pitch font so that its columns line up.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow();

    // Replaces the window's caption and table.
    void showTable(const QString &title, const QString &table);

protected:
    // Closing the history window closes the tournaments menu too.
    void closeEvent(QCloseEvent *event) override;

private:
    ReadOnlyTextView *m_text = nullptr;
};

// The history opening of a menu label: shows the window (an open one is
// reused), then gives it the title and text of the tournament with this
// table (content/tournaments/list.h). An id no tournament has opens nothing.
void openHistory(int table);

// Closes the window of that name if it is open. A window on its way out is no
// longer open, so two windows that close each other do it once.
void closePartner(const QString &name);

} // namespace zavevu
