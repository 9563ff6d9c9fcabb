#pragma once

#include <QKeySequence>
#include <QString>

// A caption as translators write it, "&" before its access letter ("&Next >",
// "次へ(&N) >"; "&&" stands for an ampersand): the text that the button
// shows, the place of the underlined letter in that text, and the key that
// presses the button, Alt with that letter.
class MnemonicCaption
{
public:
    explicit MnemonicCaption(const QString &marked);

    QString text() const { return m_text; }
    // Where the caption marks no letter: -1, and no key.
    qsizetype letter() const { return m_letter; }
    QKeySequence accessKey() const { return m_accessKey; }

private:
    QString m_text;
    qsizetype m_letter = -1;
    QKeySequence m_accessKey;
};
