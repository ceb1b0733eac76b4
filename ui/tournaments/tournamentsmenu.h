#pragma once
#include <QWidget>

class QCloseEvent;

namespace zavevu {

// frmTorneos: one caption per other tournament (content/tournaments/list.h);
// each opens that tournament's history table in frmLigas.
class TournamentsMenu : public QWidget {
    Q_OBJECT
public:
    TournamentsMenu();

protected:
    // Closing the menu closes the history window too.
    void closeEvent(QCloseEvent *event) override;
};

} // namespace zavevu
