/*
 * Tells from Qt's platform plugin name whether Wayland places windows.
 */
#include "windowsystem.h"

#include <QGuiApplication>

bool WindowSystem::placesWindowsItself()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
