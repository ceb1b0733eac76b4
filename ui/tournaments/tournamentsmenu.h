#pragma once
#include <QList>
#include <QWidget>

class QCloseEvent;

namespace zavevu {

// frmTorneos: nine captions, one per other tournament; each opens that
// tournament's history table in frmLigas.
class TournamentsMenu : public QWidget {
    Q_OBJECT
public:
    TournamentsMenu();

protected:
    // Closing the menu closes the history window too.
    void closeEvent(QCloseEvent *event) override;
};

// A tournament of the menu: its history table, its caption on the menu and
// the title its history window takes.
struct MenuTable {
    int table;
    QString caption;
    QString title;
};

// The nine tournaments as the menu is read: row by row, left to right.
QList<MenuTable> menuTablesInReadingOrder();

} // namespace zavevu
