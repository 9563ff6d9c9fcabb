#include "installedwizard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QFile::Permissions Runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

QString InstalledWizard::install(const QString &folder)
{
    const QString executable = folder + QStringLiteral("/VantorelWizard");
    if (!QDir().mkpath(folder))
        return {};
    // A copy already there is kept, so a second install in the same folder only sets its
    // permissions again.
    if (!QFile::exists(executable) && !QFile::copy(QStringLiteral(VANTOREL_EXECUTABLE), executable))
        return {};
    return QFile::setPermissions(executable, Runnable) ? executable : QString();
}

bool InstalledWizard::writeStandIn(const QString &folder, const QByteArray &body, bool runnable)
{
    const QString standIn = folder + QStringLiteral("/Vantorel.exe");
    QFile script(standIn);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + body) < 0)
        return false;
    script.close();
    return QFile::setPermissions(standIn, runnable ? Runnable : Runnable & ~QFile::ExeOwner);
}

QStringList InstalledWizard::ranLines(const QString &folder, int timeoutMs)
{
    QFile ran(folder + QStringLiteral("/ran.txt"));
    const QDeadlineTimer deadline(timeoutMs);
    // Waits for a file with something in it, not merely one that exists, polling every 50 ms
    // through QTest::qWait.
    while (!(ran.exists() && ran.size() > 0)) {
        if (deadline.hasExpired())
            return {};
        QTest::qWait(50);
    }
    // The stand-in may still be writing its last lines.
    QTest::qWait(200);
    if (!ran.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(ran.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
