#include "uitranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The shipped translations are registered only for a language that needs
// them; Q_INIT_RESOURCE must stand outside any namespace.
static void registerTranslations()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(vantorel_translations);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

QString wizardFile(const QString &language)
{
    return QStringLiteral("vantorel_") + language;
}

// Where Qt's own translations are: built into the Windows program beside the
// wizard's (cut to the texts it can show), elsewhere with the system's Qt.
QString qtFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral(":/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool load(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A file without a single translated text is as good as none.
    if (translator->load(name, folder) && !translator->isEmpty() &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool UiTranslation::install(const QString &language, const Folders &folders)
{
    if (language.isEmpty() || !QCoreApplication::instance())
        return false;
    registerTranslations();
    const bool own = load(wizardFile(language), folders.wizard);
    // Qt's own are of no use beside a wizard that speaks English.
    if (own)
        load(QStringLiteral("qtbase_") + language, folders.qt.isEmpty() ? qtFolder() : folders.qt);
    return own;
}

QString UiTranslation::translated(const QString &language, const char *context, const char *text,
                                  const Folders &folders)
{
    if (!language.isEmpty()) {
        registerTranslations();
        QTranslator translator;
        if (translator.load(wizardFile(language), folders.wizard)) {
            const QString said = translator.translate(context, text);
            if (!said.isEmpty())
                return said;
        }
    }
    return QString::fromUtf8(text);
}
