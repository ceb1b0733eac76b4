#pragma once
#include <QWidget>

namespace zavevu {

// A one-pixel connector line between two points given in twips. It takes no
// mouse events: a click on a line is a click on what lies behind it.
class LineWidget : public QWidget {
public:
    LineWidget(const QString &name, int x1, int y1, int x2, int y2, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zavevu
