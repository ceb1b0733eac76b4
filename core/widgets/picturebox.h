#pragma once
#include "core/twips.h"
#include "core/widgets/clickable.h"

#include <QWidget>
#include <functional>

namespace zavevu {

// An image control: shows a picture of the program stretched to its
// rectangle, drawn once per size and device-pixel ratio. It is clicked as
// every clickable control is (clickable.h), also while it holds the empty
// picture; the focus ring shows when it has the keyboard focus.
class PictureBox : public Clickable<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    PictureBox(const QString &name, QWidget *parent);

    QString picture() const { return m_picture; }
    void setPicture(const QString &id);
    void setDesignRect(const TwipsRect &rect) { setGeometry(rect.toPixels()); }

    // Whether a click does anything: something listens to clicked().
    bool isClickable() const;
    void click() override { emit clicked(); }

    // The name a screen reader says for the picture, made by `source` each
    // time one asks: for a name drawn from content that is read only on
    // demand. Without a source it is the accessible name.
    void setSpokenName(std::function<QString()> source) { m_spokenName = std::move(source); }
    QString spokenName() const { return m_spokenName ? m_spokenName() : accessibleName(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawPicture(const QPixmap &pm, const QRegion &region);

    QString m_picture;
    std::function<QString()> m_spokenName;
};

} // namespace zavevu
