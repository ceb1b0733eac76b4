#pragma once
#include <QString>
#include <functional>

class QWidget;

// The maker's about box and web link of the main window. The box and the end
// of the program can be replaced, so that a test or a scripted run never
// ends the process; the link goes through QDesktopServices, whose handler
// for http a test sets so that no browser starts.
namespace zavevu::about {

QString title();       // "Zivazo"
QString text();        // the fifteen lines, joined by CR LF
QString webAddress();  // the caption of lblWWW, also the address opened

using Presenter = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
using Quitter = std::function<void()>;

void setPresenter(Presenter presenter);
void setQuitter(Quitter quitter);

// The about box, then the end of the program with every window.
void showAndQuit(QWidget *parent);
// The same, once control is back in the event loop: what a click asks for.
void showAndQuitLater(QWidget *parent);

// The end of the program with every window, without the box.
void quit();

// Hands the web address to the desktop's browser; a failure is not reported.
void openWebAddress();

} // namespace zavevu::about
