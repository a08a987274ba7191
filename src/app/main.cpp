/*
 * Imports the static QML plugin and hands over to runApplication().
 */
#include "app/app_main.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

int main(int argc, char** argv)
{
    return klarvis::runApplication(argc, argv, klarvis::defaultMainUrl());
}
