#include "refusedwritenotice.h"

#include "okmessagebox.h"

#include <QCoreApplication>

namespace {

using Refusal = SettingsStore::Refusal;

// The reason in words a user can act on.  A switch without a default, so
// that the compiler names a refusal added without its words.
const char *reasonFor(Refusal why)
{
    switch (why) {
    case Refusal::FolderReadOnly:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the folder is read-only");
    case Refusal::FileReadOnly:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the file is read-only");
    case Refusal::FileUnchangeable:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the file cannot be changed");
    case Refusal::DiskFull:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the disk is full");
    case Refusal::Locked:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "another program kept it locked");
    case Refusal::NotAFile:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice",
                                 "something other than an ordinary file is in its place");
    case Refusal::TooLarge:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the file is too large");
    case Refusal::CannotKeepOwner:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "its owner or permissions could not be kept");
    case Refusal::Unreadable:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the file could not be read");
    case Refusal::UnsafeEdit:
        return QT_TRANSLATE_NOOP("RefusedWriteNotice", "its text could not be changed safely");
    case Refusal::None:
    case Refusal::Other:
        break;
    }
    return QT_TRANSLATE_NOOP("RefusedWriteNotice", "the system refused to write them");
}

} // namespace

RefusedWriteNotice::RefusedWriteNotice(const SettingsStore &store, OkMessageBox &messageBox)
    : m_store(store)
    , m_messageBox(messageBox)
{}

QString RefusedWriteNotice::Message(const QString &productName, const QString &location, Refusal why)
{
    //: %1 is the product's name, %2 the file or registry key where the
    //: choices go, %3 one of the reasons (lower case, no full stop).
    return QCoreApplication::translate("RefusedWriteNotice", "%1 could not save your choices in %2: %3.")
        .arg(productName, location, QCoreApplication::translate("RefusedWriteNotice", reasonFor(why)));
}

void RefusedWriteNotice::Refused(const QString &productName)
{
    if (m_told)
        return;
    // Set before the box shows: the box's own event loop may run another
    // write, which must not show a second box over the first.
    m_told = true;
    m_messageBox.SetMessage(Message(productName, m_store.Location(productName), m_store.LastRefusal()));
    m_messageBox.ShowModal();
}
