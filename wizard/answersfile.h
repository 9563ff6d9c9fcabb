#pragma once

#include "answers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of an answers file: a small INI file of "key = value" lines,
// optionally under an [Answers] header, with ";" or "#" comments.  Keys,
// yes/no and day names are matched without regard to case.  The whole text
// is checked; every problem is one line "FILE:LINE: key: what is wrong".
namespace AnswersFile {

struct Parsed
{
    Answers answers;
    QStringList problems; // empty when the answers can be applied
};

// fileName is how the problems name the file.
Parsed parse(const QString &fileName, const QByteArray &bytes);

// The answers as a file that parse() reads back to the same answers.
QByteArray text(const Answers &answers);

} // namespace AnswersFile
