#pragma once

#include "platform/host.h"
#include "platform/settingsstore.h"
#include "wizard/okmessagebox.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

// Fakes of the host's services.  They share one log, so a test can see the
// order in which different services were asked.
class FakeHost final : public Host
{
public:
    explicit FakeHost(QStringList &log)
        : m_log(log)
    {}

    struct Start
    {
        WId window;
        QString file;
        QString directory;
    };

    QString productName = QStringLiteral("Vantorel");
    QString appPath = QStringLiteral("/opt/vantorel");
    QString separator = QStringLiteral("/");
    QSet<QString> ordinaryFiles;
    QList<Start> starts;
    bool startSucceeds = true;
    int doEventsCalls = 0;
    int doEventsCallsAtEnd = -1;
    int endCalls = 0;
    std::function<void()> onDoEvents;
    // The bound of each WaitForEvents, in order.
    QList<qint64> waits;
    std::function<void()> onWaitForEvents;
    QStringList dirQueries;

    QString ProductName() const override { return productName; }
    QString AppPath() const override { return appPath; }
    QString PathSeparator() const override { return separator; }
    bool Dir(const QString &path) const override;
    void DoEvents() override;
    void WaitForEvents(qint64 milliseconds) override;
    // Each pump and each wait takes ten milliseconds of the fake clock.
    qint64 MillisecondsElapsed() const override { return (qint64(doEventsCalls) + waits.size()) * 10; }
    void End() override;
    bool StartProgram(WId window, const QString &file, const QString &directory) override;

private:
    QStringList &m_log;
};

class FakeSettingsStore final : public SettingsStore
{
public:
    explicit FakeSettingsStore(QStringList &log)
        : m_log(log)
    {}

    QHash<QString, QString> values; // by "app/section/key"
    QSet<QString> refusedKeys;
    QHash<QString, QString> readBackOverrides; // by key: what a read gives whatever was written
    Refusal refusal = Refusal::FolderReadOnly; // why a refused key is refused
    QString location = QStringLiteral("~/.config/Vantorel/Vantorel.ini");
    int waitLimits = 0; // how often the writes' waits were bounded

    bool SaveSetting(const QString &app, const QString &section, const QString &key,
                     const QString &text) override;
    // All or nothing: a refused key among them refuses the whole batch.
    bool SaveSettings(const QString &app, const QString &section,
                      const QList<std::pair<QString, QString>> &values) override;
    QString GetSetting(const QString &app, const QString &section, const QString &key,
                       const QString &defaultText) override;
    Refusal LastRefusal() const override { return m_last; }
    QString Location(const QString &app) const override { return app == productName ? location : QString(); }
    void LimitWaits(QDeadlineTimer) override { ++waitLimits; }
    QString productName = QStringLiteral("Vantorel");

    // The keys written, with their values, in order: "key=value".
    QStringList writes() const;
    QString value(const QString &key) const;

private:
    QStringList &m_log;
    Refusal m_last = Refusal::None;
};

class FakeMessageBox final : public OkMessageBox
{
public:
    explicit FakeMessageBox(QStringList &log)
        : m_log(log)
    {}
    QStringList shown;
    std::function<void()> whileShown;

    void SetMessage(const QString &caption) override { m_caption = caption; }
    void ShowModal() override;

private:
    QStringList &m_log;
    QString m_caption;
};
