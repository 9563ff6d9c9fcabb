#pragma once

#include <QString>

// Puts the wizard's texts, and Qt's own that the wizard shows (the
// calendar's), into the chosen language for the rest of the run.
namespace UiTranslation {

// Where the translations are: the wizard's own, built into the program as
// "vantorel_<language>.qm", and Qt's "qtbase_<language>.qm".
struct Folders
{
    QString wizard = QStringLiteral(":/translations");
    // Empty: on Windows built into the program beside the wizard's, elsewhere
    // where this Qt keeps its translations.
    QString qt;
};

// Installs the translations of the language into the application; an empty
// language (English) loads nothing at all.  A missing or unreadable file
// leaves those texts in English, silently: the wizard must start whatever
// the state of its translations.  True when the wizard's own loaded.
bool install(const QString &language, const Folders &folders = {});

// One of the wizard's texts in the language, for the rare line said before
// the application exists (a start without a display); English, or the text
// itself where no translation is found.  Loads the file for this one call.
QString translated(const QString &language, const char *context, const char *text,
                   const Folders &folders = {});

} // namespace UiTranslation
