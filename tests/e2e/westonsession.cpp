#include "westonsession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

WestonSession::WestonSession() = default;

WestonSession::~WestonSession()
{
    // Its own clients (the shell's panel, the keyboard) end with it.
    if (m_weston && m_weston->state() != QProcess::NotRunning) {
        m_weston->terminate();
        if (!m_weston->waitForFinished(5000)) {
            m_weston->kill();
            m_weston->waitForFinished(3000);
        }
    }
}

bool WestonSession::start()
{
    if (!m_runtime.isValid() || !m_x.start())
        return false;
    // A runtime folder must be the user's alone.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The desktop shell without its panel, whose launcher a stray click
    // would start, and without the on-screen keyboard.
    const QString config = m_runtime.filePath(QStringLiteral("weston.ini"));
    {
        QFile ini(config);
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[core]\nidle-time=0\n\n[shell]\npanel-position=none\nlocking=false\n"
                  "background-color=0xff30507a\n\n[input-method]\npath=/bin/true\n");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_x.display());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_weston = std::make_unique<QProcess>();
    m_weston->setProcessEnvironment(env);
    m_weston->setStandardOutputFile(QProcess::nullDevice());
    m_weston->setStandardErrorFile(m_runtime.filePath(QStringLiteral("weston.log")));
    // Its window stays smaller than the X screen: one that fills the screen
    // follows the pointer's relative motion from its own corner, so the
    // pointer would not be where xdotool puts it.
    const QSize output = outputSize();
    m_weston->start(QStringLiteral("weston"),
                    {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--socket=") + socketName(),
                     QStringLiteral("--width=%1").arg(output.width()),
                     QStringLiteral("--height=%1").arg(output.height()),
                     QStringLiteral("--config=") + config});
    if (!m_weston->waitForStarted(5000))
        return false;

    // Up once its socket is there and its shell has drawn the desktop.
    const QDeadlineTimer deadline(20000);
    const QString socket = m_runtime.filePath(socketName());
    while (!QFile::exists(socket)) {
        if (deadline.hasExpired() || m_weston->state() != QProcess::Running)
            return false;
        QThread::msleep(50);
    }
    while (!outputShown()) {
        if (deadline.hasExpired() || m_weston->state() != QProcess::Running)
            return false;
        QThread::msleep(100);
    }
    // The shell's background follows a moment later.
    QThread::msleep(1500);
    // The compositor follows the pointer from the moment it enters its
    // window: in from the X screen's margin.
    m_x.xdotool({QStringLiteral("mousemove"), QString::number(output.width() + 20),
                 QString::number(output.height() + 20)});
    m_x.xdotool({QStringLiteral("mousemove"), QString::number(output.width() / 2),
                 QString::number(output.height() / 2)});
    return true;
}

bool WestonSession::outputShown() const
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_x.display());
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    probe.waitForFinished(5000);
    return probe.readAllStandardOutput().contains("Weston Compositor");
}

QProcessEnvironment WestonSession::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    return env;
}

QImage WestonSession::screenshot() const
{
    QProcess import;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_x.display());
    import.setProcessEnvironment(env);
    import.start(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                            QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(10000))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_ARGB32);
}

QPoint WestonSession::find(const QImage &screen, const QImage &picture)
{
    const QImage part = picture.convertToFormat(QImage::Format_ARGB32);
    QList<QPoint> opaque;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (qAlpha(part.pixel(x, y)) == 255)
                opaque.append(QPoint(x, y));
        }
    }
    if (opaque.isEmpty())
        return {-1, -1};
    const QPoint first = opaque.first();
    const QRgb firstColour = part.pixel(first);
    for (int top = 0; top + part.height() <= screen.height(); ++top) {
        for (int left = 0; left + part.width() <= screen.width(); ++left) {
            if (screen.pixel(left + first.x(), top + first.y()) != firstColour)
                continue;
            const bool all = std::all_of(opaque.cbegin(), opaque.cend(), [&](QPoint p) {
                return screen.pixel(left + p.x(), top + p.y()) == part.pixel(p);
            });
            if (all)
                return {left, top};
        }
    }
    return {-1, -1};
}
