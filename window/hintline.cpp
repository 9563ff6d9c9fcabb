/*
 * Adds back the one-space indent that the translations leave out.
 */
#include "hintline.h"

#include <QCoreApplication>

QString HintLine::text(const char *sourceText)
{
    return QLatin1Char(' ') + QCoreApplication::translate("HintLine", sourceText);
}
