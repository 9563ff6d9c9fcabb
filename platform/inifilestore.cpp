#include "inifilestore.h"

#include "initext.h"
#include "storefile.h"
#include "storelink.h"
#include "storelock.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

IniFileStore::IniFileStore(QString configRoot, std::function<void()> whileWaiting, FileCalls *calls)
    : m_configRoot(std::move(configRoot))
    , m_whileWaiting(std::move(whileWaiting))
    , m_calls(calls ? *calls : m_systemCalls)
{
    if (m_configRoot.isEmpty())
        m_configRoot = userConfigFolder();
}

QString IniFileStore::userConfigFolder()
{
    // A relative value would put the file under whatever folder the wizard
    // was started in; the XDG rules say to ignore it.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString IniFileStore::iniPath(const QString &app) const
{
    return m_configRoot + QLatin1Char('/') + app + QLatin1Char('/') + app + QStringLiteral(".ini");
}

QString IniFileStore::Location(const QString &app) const
{
    // The home folder as the user writes it.
    const QString path = iniPath(app);
    const QString home = QDir::homePath();
    if (home.size() > 1 && path.startsWith(home + u'/'))
        return u'~' + path.sliced(home.size());
    return path;
}

bool IniFileStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                               const QString &text)
{
    return SaveSettings(app, section, {{key, text}});
}

bool IniFileStore::SaveSettings(const QString &app, const QString &section,
                                const QList<std::pair<QString, QString>> &values)
{
    const auto refuse = [this](Refusal why) {
        m_refusal = why;
        return false;
    };
    m_refusal = Refusal::None;
    const QString path = iniPath(app);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        const QFileInfo info(folder);
        return refuse(info.exists() && !info.isDir() ? Refusal::NotAFile : Refusal::FolderReadOnly);
    }

    // A held lock is waited for a bounded time only, because the window
    // waits with us; the caller may bound several writes' waits together.
    StoreLock lock(path);
    const QDeadlineTimer wait = std::min(QDeadlineTimer(LockWaitMilliseconds), m_waitLimit);
    const Refusal locked = lock.take(wait, m_whileWaiting);
    if (locked != Refusal::None)
        return refuse(locked);

    // A linked file is replaced where it lies.  A writer through the link
    // (QSettings in the main program) locks beside the link; one given the
    // file's own path locks beside the file.  This writer holds both, the
    // link's first, so that it excludes either.
    const StoreLink::Target target = StoreLink::resolve(path);
    if (target.refusal != Refusal::None)
        return refuse(target.refusal);
    std::optional<StoreLock> targetLock;
    if (target.path != path) {
        targetLock.emplace(target.path);
        const Refusal targetLocked = targetLock->take(wait, m_whileWaiting);
        if (targetLocked != Refusal::None)
            return refuse(targetLocked);
    }

    StoreFile file(target.path, m_calls);
    file.removeLeftovers();
    const std::optional<StoreFile::Contents> contents = file.read();
    if (!contents)
        return refuse(file.refusal());
    // Each edit sees the text as the one before left it, just as writes one
    // by one would; the file is replaced once, with all of them or none.
    IniText ini(contents->bytes);
    for (const auto &[key, text] : values) {
        if (!ini.setValue(section, key, text))
            return refuse(Refusal::UnsafeEdit);
    }
    if (!file.replace(ini.bytes(), *contents))
        return refuse(file.refusal());
    return true;
}

QString IniFileStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                 const QString &defaultText)
{
    // A writer replaces the file in one rename, so no lock is needed to
    // read a whole one.
    const StoreLink::Target target = StoreLink::resolve(iniPath(app));
    if (target.refusal != Refusal::None)
        return defaultText;
    const std::optional<StoreFile::Contents> contents = StoreFile(target.path, m_calls).read();
    if (!contents)
        return defaultText;
    return IniText(contents->bytes).value(section, key).value_or(defaultText);
}
