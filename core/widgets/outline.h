#pragma once
#include "core/twips.h"

#include <QColor>

class QFrame;
class QWidget;

namespace zavevu {

// A design's rectangle shape: a one-pixel outline with no fill. It takes no
// mouse (a press on it is a press on what lies behind it) and a screen reader
// passes over it.
QFrame *addOutline(const QString &name, const TwipsRect &rect, const QColor &colour, QWidget *parent);

} // namespace zavevu
