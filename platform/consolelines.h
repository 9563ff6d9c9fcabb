#pragma once

#include <QFile>
#include <QString>

#include <memory>

// Where the program's lines go when it is started with options: standard
// output and standard error, and with a log file also that file.  On
// Windows the program has no console of its own (it is a windowed
// program): the lines go to the console it was started from, if any, or to
// the handles it was given when its output is redirected.
class ConsoleLines
{
public:
    ConsoleLines();
    ~ConsoleLines();
    ConsoleLines(const ConsoleLines &) = delete;
    ConsoleLines &operator=(const ConsoleLines &) = delete;

    // Starts writing every later line to the file as well, replacing what
    // it held.  False, with why, when it cannot be written.
    bool logTo(const QString &path, QString *why);

    void out(const QString &line); // standard output
    void err(const QString &line); // standard error
    // To the log alone, for a line already on standard error.
    void log(const QString &line);

private:
    void write(bool error, const QString &line);

    std::unique_ptr<QFile> m_log;
#ifdef Q_OS_WIN
    void *m_out = nullptr;
    void *m_err = nullptr;
#endif
};
