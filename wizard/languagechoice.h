#pragma once

#include <QString>
#include <QStringList>

// Which language the wizard speaks.  English is the language of its source
// and needs no translation; the others are those it ships.
namespace LanguageChoice {

// The shipped translations, as the suffixes of their files: a language, and
// a territory where the language's written forms differ between countries.
QStringList shipped();

// The first of the desktop's languages (QLocale::uiLanguages(), most wanted
// first, as "de-DE" or "zh-Hans-CN") that the wizard speaks: English, or a
// shipped translation of the same language and script.  A territory need
// not match: "fr-CA" gets "fr", "pt-PT" gets "pt_BR", but "zh-TW" (written
// in traditional characters) does not get "zh_CN".  Returns the shipped
// name, or an empty text for English, also when no language matches.
QString choose(const QStringList &uiLanguages, const QStringList &shipped);

} // namespace LanguageChoice
