#pragma once

#include <QString>

// How the wizard uses its OK-only message box: set the message (which loads
// the box when it is not loaded), then show it modally; ShowModal returns
// once the user has clicked OK and the box has been unloaded.
class OkMessageBox
{
public:
    virtual ~OkMessageBox() = default;
    virtual void SetMessage(const QString &caption) = 0;
    virtual void ShowModal() = 0;
};
