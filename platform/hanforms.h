#pragma once

#include <QByteArray>
#include <QString>

// Chinese and Japanese write many of the same characters in different
// forms, and a font for the one draws them in its own.  Linux's font
// fallback picks the forms of the language of LC_CTYPE or LANG, which a
// desktop set to English with a Chinese LANGUAGE leaves at Japanese.  For a
// wizard in Chinese or Japanese, fontconfig is told that language for the
// whole run: it reads it once, at the first fallback.  The program that the
// wizard starts at its end gets the environment as it was.  Windows falls
// back by the display language, which is the wizard's: nothing to do there.
class HanForms
{
public:
    // Before the application object, and so before any font is chosen.
    explicit HanForms(const QString &language);
    ~HanForms();
    HanForms(const HanForms &) = delete;
    HanForms &operator=(const HanForms &) = delete;

    // Once the application exists: the first fallback fixes the forms, and
    // the environment is put back.
    void settle();

private:
    bool m_set = false;
};
