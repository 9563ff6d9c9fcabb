#pragma once

#include <QString>

#include <functional>

class Host;
class RegionalFormats;
class SettingsStore;

// VantorelWizard --answers FILE: the file is read and checked whole, then
// written to the store in one write, then the main program is started as
// the walk's end starts it.  No window, no message box.
class AnswersRun
{
public:
    enum ExitCode
    {
        Applied = 0,
        WrongAnswers = 1, // nothing written
        Refused = 2,      // the store refused; it is as it was
        WizardOpen = 3,   // nothing written
        NotStarted = 4,   // applied, but the main program could not be started
    };

    // An answers file is a few hundred bytes; anything past this is not one.
    static constexpr qint64 FileLimit = 1024 * 1024;

    struct Services
    {
        SettingsStore &store;
        Host &host;
        const RegionalFormats &formats;
        std::function<bool()> wizardOpen;
        std::function<void(const QString &)> out; // a line for standard output
        std::function<void(const QString &)> err; // a line for standard error
    };

    explicit AnswersRun(Services services);

    int Run(const QString &file, bool startMainProgram);

private:
    Services m_s;
};
