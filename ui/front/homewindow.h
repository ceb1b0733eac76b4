#pragma once
#include <QWidget>

namespace zavevu {

class PictureBox;
struct HomeControl;

// frmHome: the borderless picture map. A flag opens its edition's bracket,
// "2010 - 2026" the later hosts' map (frmSedes), the trophy the summary
// table, the globe and "OTROS TORNEOS" the tournaments menu, "X" the about
// box that ends the program.
class HomeWindow : public QWidget {
    Q_OBJECT
public:
    HomeWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *make(const HomeControl &control);
    QWidget *lens(QWidget *map);
    void settle();
    PictureBox *m_map = nullptr;
    QWidget *m_globe = nullptr;
};

} // namespace zavevu
