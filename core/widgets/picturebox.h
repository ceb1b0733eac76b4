#pragma once
#include "core/twips.h"
#include "core/widgets/clicktracker.h"

#include <QWidget>
#include <functional>

namespace zavevu {

// An image control: shows a picture of the program stretched to its
// rectangle, drawn once per size and device-pixel ratio. It takes the mouse in
// its whole rectangle, also while it holds the empty picture; Enter and Space
// click it when it has the keyboard focus, and the focus ring shows then.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    PictureBox(const QString &name, QWidget *parent);

    QString picture() const { return m_picture; }
    void setPicture(const QString &id);
    void setDesignRect(const TwipsRect &rect) { setGeometry(rect.toPixels()); }

    // Whether a click does anything: something listens to clicked().
    bool isClickable() const;
    // Does what a click does; the mouse, the keyboard and a screen reader's
    // press all come here.
    void click() { emit clicked(); }

    // The name a screen reader says for the picture, made by `source` each
    // time one asks: for a name drawn from content that is read only on
    // demand. Without a source it is the accessible name.
    void setSpokenName(std::function<QString()> source) { m_spokenName = std::move(source); }
    QString spokenName() const { return m_spokenName ? m_spokenName() : accessibleName(); }

signals:
    void clicked();
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawPicture(const QPixmap &pm, const QRegion &region);

    QString m_picture;
    std::function<QString()> m_spokenName;
    ClickTracker m_click;
};

} // namespace zavevu
