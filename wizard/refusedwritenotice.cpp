#include "refusedwritenotice.h"

#include "okmessagebox.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Refusal = SettingsStore::Refusal;

// The reason in words a user can act on.
constexpr std::pair<Refusal, const char *> Reasons[] = {
    {Refusal::FolderReadOnly, "the folder is read-only"},
    {Refusal::FileReadOnly, "the file is read-only"},
    {Refusal::DiskFull, "the disk is full"},
    {Refusal::Locked, "another program kept it locked"},
    {Refusal::NotAFile, "something other than an ordinary file is in its place"},
    {Refusal::TooLarge, "the file is too large"},
    {Refusal::CannotKeepOwner, "its owner or permissions could not be kept"},
    {Refusal::Unreadable, "the file could not be read"},
    {Refusal::UnsafeEdit, "its text could not be changed safely"},
};

constexpr char OtherReason[] = "the system refused to write them";

} // namespace

RefusedWriteNotice::RefusedWriteNotice(const SettingsStore &store, OkMessageBox &messageBox)
    : m_store(store)
    , m_messageBox(messageBox)
{}

QString RefusedWriteNotice::Message(const QString &productName, const QString &location, Refusal why)
{
    const auto *reason = std::find_if(std::begin(Reasons), std::end(Reasons),
                                      [why](const auto &entry) { return entry.first == why; });
    const char *const words = reason != std::end(Reasons) ? reason->second : OtherReason;
    return QStringLiteral("%1 could not save your choices in %2: %3.")
        .arg(productName, location, QLatin1String(words));
}

void RefusedWriteNotice::Refused(const QString &productName, const QString &app)
{
    if (m_told)
        return;
    // Set before the box shows: the box's own event loop may run another
    // write, which must not show a second box over the first.
    m_told = true;
    m_messageBox.SetMessage(Message(productName, m_store.Location(app), m_store.LastRefusal()));
    m_messageBox.ShowModal();
}
