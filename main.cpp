#include "core/start.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!zavevu::answerCommandLine())
        zavevu::start();
    return app.exec();
}
