#pragma once
#include <QString>
#include <functional>

class QUrl;
class QWidget;

// The maker's about box and web link of the main window. The ways they reach
// the desktop can be replaced, so that a test or a scripted run never ends
// the process or starts a browser.
namespace zavevu::about {

QString title();       // "Zivazo"
QString text();        // the fifteen lines, joined by CR LF
QString webAddress();  // the caption of lblWWW, also the address opened

using Presenter = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
using Quitter = std::function<void()>;
using UrlOpener = std::function<bool(const QUrl &url)>;

void setPresenter(Presenter presenter);
void setQuitter(Quitter quitter);
void setUrlOpener(UrlOpener opener);

// The about box, then the end of the program with every window.
void showAndQuit(QWidget *parent);
// The same, once control is back in the event loop: what a click asks for.
void showAndQuitLater(QWidget *parent);

// The end of the program with every window, without the box.
void quit();

// Opens the web address in the desktop's browser; any failure is swallowed.
void openWebAddress();

} // namespace zavevu::about
