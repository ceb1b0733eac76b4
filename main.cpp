#include "core/fontdatabaseload.h"
#include "core/start.h"
#include "ui/commandline.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (const std::optional<int> status = zavevu::answerCommandLine(argc, argv))
        return *status;
    zavevu::FontDatabaseLoad fonts;
    const std::unique_ptr<QApplication> app = zavevu::openApplication(argc, argv);
    fonts.applicationReady();
    zavevu::start();
    const int status = app->exec();
    fonts.finish();
    return status;
}
