// Runs the application with the root window given as the first argument (a file path), so a test
// can make the root window fail to load.
#include "app/app_main.h"

#include <QUrl>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    return klarvis::runApplication(argc, argv, QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
}
