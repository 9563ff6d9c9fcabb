#include "hanforms.h"

#include <QFont>
#include <QTextLayout>

#ifndef Q_OS_WIN
namespace {

// fontconfig's name for the language, or nothing for one without Han.
QByteArray fontconfigLanguage(const QString &language)
{
    if (language == QLatin1String("zh_CN"))
        return "zh-cn";
    if (language == QLatin1String("ja"))
        return "ja";
    return {};
}

} // namespace
#endif

HanForms::HanForms(const QString &language)
{
#ifndef Q_OS_WIN
    const QByteArray name = fontconfigLanguage(language);
    // A language the user gave fontconfig themselves stays theirs.
    if (!name.isEmpty() && !qEnvironmentVariableIsSet("FC_LANG"))
        m_set = qputenv("FC_LANG", name);
#else
    Q_UNUSED(language)
#endif
}

HanForms::~HanForms()
{
    // Without an application there was no fallback: only the environment.
    if (m_set)
        qunsetenv("FC_LANG");
}

void HanForms::settle()
{
    if (!m_set)
        return;
    // A character that only a Han font has: its fallback is the first.
    QTextLayout layout(QStringLiteral("\u6B65"), QFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    layout.glyphRuns();
    qunsetenv("FC_LANG");
    m_set = false;
}
