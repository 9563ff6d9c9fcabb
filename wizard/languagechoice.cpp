#include "languagechoice.h"

#include <QLocale>

namespace {

QStringView languageOf(QStringView tag)
{
    const qsizetype end = tag.indexOf(QLatin1Char('-'));
    return end < 0 ? tag : tag.left(end);
}

} // namespace

QStringList LanguageChoice::shipped()
{
    return {QStringLiteral("de"),    QStringLiteral("fr"),   QStringLiteral("es"), QStringLiteral("it"),
            QStringLiteral("pt_BR"), QStringLiteral("nl"),   QStringLiteral("pl"), QStringLiteral("ru"),
            QStringLiteral("ja"),    QStringLiteral("zh_CN")};
}

QString LanguageChoice::choose(const QStringList &uiLanguages, const QStringList &shipped)
{
    for (const QString &entry : uiLanguages) {
        // Both spellings occur: "pt-BR" from Qt, "pt_BR" from the environment.
        QString tag = entry;
        tag.replace(QLatin1Char('_'), QLatin1Char('-'));
        const QStringView language = languageOf(tag);
        // Most desktops ask for English: it is settled without a locale lookup.
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return {};
        for (const QString &name : shipped) {
            QString shippedTag = name;
            shippedTag.replace(QLatin1Char('_'), QLatin1Char('-'));
            if (shippedTag.compare(tag, Qt::CaseInsensitive) == 0)
                return name;
        }
        for (const QString &name : shipped) {
            if (languageOf(name.section(QLatin1Char('_'), 0, 0)).compare(language, Qt::CaseInsensitive) != 0)
                continue;
            // The same language; its written form must be the same too.
            if (QLocale(tag).script() == QLocale(name).script())
                return name;
        }
    }
    return {};
}
