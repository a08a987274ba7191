// Runs the application with the root window given as the first argument (a file path), so a test
// can replace the root window: one that fails to load, or one that drives the real window.
#include "app/app_main.h"

#include <QUrl>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    return klarvis::runApplication(argc, argv, QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
}
