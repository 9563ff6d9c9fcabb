/*
 * Fakes that record each call instead of acting. The host counts pumps and waits and lists queried
 * paths and program starts. The store keeps values in a hash keyed "app/section/key". The message
 * box notes each caption shown. All three append to one log held by reference, and optional
 * callbacks let a test act during a pump, a wait or a shown box.
 */
#include "fakehost.h"

bool FakeHost::Dir(const QString &path) const
{
    // Dir is const in the interface, so the cast lets the fake still record the query; only paths
    // in ordinaryFiles count as present.
    const_cast<FakeHost *>(this)->dirQueries.append(path);
    return ordinaryFiles.contains(path);
}

void FakeHost::DoEvents()
{
    ++doEventsCalls;
    if (onDoEvents)
        onDoEvents();
}

void FakeHost::WaitForEvents(qint64 milliseconds)
{
    waits.append(milliseconds);
    if (onWaitForEvents)
        onWaitForEvents();
}

void FakeHost::End()
{
    ++endCalls;
    // Only the first End records the pump count; -1 means End was never called.
    if (doEventsCallsAtEnd < 0)
        doEventsCallsAtEnd = doEventsCalls;
    m_log.append(QStringLiteral("end"));
}

bool FakeHost::StartProgram(WId window, const QString &file, const QString &directory)
{
    // Recorded even when startSucceeds makes the start fail.
    starts.append({window, file, directory});
    m_log.append(QStringLiteral("start ") + file);
    return startSucceeds;
}

bool FakeSettingsStore::SaveSetting(const QString &app, const QString &section, const QString &key,
                                    const QString &text)
{
    if (refusedKeys.contains(key)) {
        m_log.append(QStringLiteral("refused ") + key);
        // Nothing is stored, and LastRefusal now reports the configured reason.
        m_last = refusal;
        return false;
    }
    m_last = Refusal::None;
    values.insert(app + QLatin1Char('/') + section + QLatin1Char('/') + key, text);
    m_log.append(QStringLiteral("save %1/%2/%3=%4").arg(app, section, key, text));
    return true;
}

bool FakeSettingsStore::SaveSettings(const QString &app, const QString &section,
                                     const QList<std::pair<QString, QString>> &batch)
{
    // Every key is checked before any is written, so a batch holding a refused key stores none of
    // it; the writes then go one by one through SaveSetting and are logged singly.
    for (const auto &[key, text] : batch) {
        if (refusedKeys.contains(key)) {
            m_log.append(QStringLiteral("refused ") + key);
            m_last = refusal;
            return false;
        }
    }
    for (const auto &[key, text] : batch)
        SaveSetting(app, section, key, text);
    return true;
}

QString FakeSettingsStore::GetSetting(const QString &app, const QString &section, const QString &key,
                                      const QString &defaultText)
{
    m_log.append(QStringLiteral("get ") + key);
    // An override wins over whatever was stored, though the read is logged either way.
    if (readBackOverrides.contains(key))
        return readBackOverrides.value(key);
    return values.value(app + QLatin1Char('/') + section + QLatin1Char('/') + key, defaultText);
}

QStringList FakeSettingsStore::writes() const
{
    QStringList out;
    // Only saves to Vantorel's UserSettings count, with the prefix cut: "save
    // Vantorel/UserSettings/chkVeiwNews=0" gives "chkVeiwNews=0".
    const QString prefix = QStringLiteral("save Vantorel/UserSettings/");
    for (const QString &entry : m_log) {
        if (entry.startsWith(prefix))
            out.append(entry.mid(prefix.size()));
    }
    return out;
}

QString FakeSettingsStore::value(const QString &key) const
{
    return values.value(QStringLiteral("Vantorel/UserSettings/") + key);
}

void FakeMessageBox::ShowModal()
{
    // The caption is the one last passed to SetMessage.
    shown.append(m_caption);
    m_log.append(QStringLiteral("message ") + m_caption);
    if (whileShown)
        whileShown();
}
