/*
 * Writes lines to standard output or error and, once logTo has opened a file, copies each one
 * there as UTF-8. On Windows the constructor picks both handles once, borrowing the parent's
 * console for a missing one; a stream still unusable drops its lines. out and err write, then log.
 */
#include "consolelines.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#ifdef Q_OS_WIN

namespace {

// A null, invalid or unknown-type handle counts as unusable.
bool usable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

ConsoleLines::ConsoleLines()
{
    // Redirected output comes as handles; a command prompt's or PowerShell's
    // window is only attached to.
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if ((!usable(out) || !usable(err)) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Both missing streams share this one console handle; when it cannot be opened they stay
        // unusable and become null below.
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            if (!usable(out))
                out = console;
            if (!usable(err))
                err = console;
        }
    }
    m_out = usable(out) ? out : nullptr;
    m_err = usable(err) ? err : nullptr;
}

ConsoleLines::~ConsoleLines() = default;

void ConsoleLines::write(bool error, const QString &line)
{
    HANDLE handle = error ? m_err : m_out;
    if (!handle)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    // A console takes the text as it is; a file or pipe gets UTF-8.
    if (GetConsoleMode(handle, &mode)) {
        const QString text = line + QStringLiteral("\r\n");
        // The count is in UTF-16 code units, which QString::size gives.
        WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray text = line.toUtf8() + "\r\n";
        WriteFile(handle, text.constData(), DWORD(text.size()), &written, nullptr);
    }
}

#else

ConsoleLines::ConsoleLines() = default;
ConsoleLines::~ConsoleLines() = default;

void ConsoleLines::write(bool error, const QString &line)
{
    std::FILE *stream = error ? stderr : stdout;
    std::fputs((line.toLocal8Bit() + '\n').constData(), stream);
    std::fflush(stream);
}

#endif

bool ConsoleLines::logTo(const QString &path, QString *why)
{
    auto log = std::make_unique<QFile>(path);
    // why must not be null; on failure any earlier log stays in use, and on success an existing
    // file is emptied.
    if (!log->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *why = log->errorString();
        return false;
    }
    m_log = std::move(log);
    return true;
}

void ConsoleLines::log(const QString &line)
{
    if (!m_log)
        return;
    // Flushed after every line, so the file holds each line written so far.
    m_log->write(line.toUtf8() + '\n');
    m_log->flush();
}

void ConsoleLines::out(const QString &line)
{
    write(false, line);
    log(line);
}

void ConsoleLines::err(const QString &line)
{
    write(true, line);
    log(line);
}
