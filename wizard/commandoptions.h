#pragma once

#include <QString>
#include <QStringList>

// The wizard's command line.  Without options it is the interactive walk.
// Every option is also taken in the Windows form, with "/" and "=" or a
// blank before its value: /answers=FILE, /?.
struct CommandOptions
{
    enum class Mode
    {
        Walk,    // the interactive wizard, with --save-answers or --log or neither
        Answers, // --answers FILE
        Help,
        Version,
        Wrong, // error holds why
    };

    Mode mode = Mode::Walk;
    QString answersFile;
    QString saveAnswersFile;
    QString logFile;
    bool noStart = false;
    QString error;

    // arguments: without the program's own name.
    static CommandOptions parse(const QStringList &arguments);

    // What --help prints: the options and the exit codes.
    static QString usage();
};
