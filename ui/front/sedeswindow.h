#pragma once
#include "core/widgets/programwindow.h"

namespace zavevu {

// frmSedes: a smaller borderless map of the hosts of the World Cups from
// 2010 on, for which the main window's ring has no room, opened from the
// main window's "2010 - 2026" button. Each flag opens its edition's
// bracket, as the main window's do; its "X" closes it. It is built from
// ui/front/sedescontrols.txt as the main window is from its table.
class SedesWindow : public ProgramWindow {
    Q_OBJECT
public:
    SedesWindow();

private:
    void build();
};

// The window's title, which its picture and the main window's button that
// opens it show too: "MUNDIALES 2010 - 2026".
QString laterHostsTitle();

// The captions of the editions the window shows, in edition order:
// "SUDAFRICA 2010, BRASIL 2014, ...".
QString laterHosts();

} // namespace zavevu
