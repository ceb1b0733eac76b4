/*
 * Answers the command line first and exits with its status if it returns one; otherwise opens the
 * application, starts the program and runs the event loop.
 */
#include "ui/commandline.h"
#include "ui/start.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (const std::optional<int> status = zavevu::answerCommandLine(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> app = zavevu::openApplication(argc, argv);
    zavevu::start();
    return app->exec();
}
