#pragma once

#include "fakehost.h"
#include "platform/regionalformats.h"
#include "window/frmwizard.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <utility>

// A wizard window on fake services, loaded and shown as at start-up.
struct WizardFixture
{
    QStringList log;
    FakeHost host{log};
    FakeSettingsStore store{log};
    FakeMessageBox messageBox{log};
    RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<FrmWizard> wizard;

    // With the program's own message box in place of the fake, when given.
    bool start(OkMessageBox *box = nullptr)
    {
        wizard = std::make_unique<FrmWizard>(host, store, formats, box ? *box : messageBox);
        wizard->Form_Load();
        wizard->show();
        return QTest::qWaitForWindowExposed(wizard.get());
    }

    template <typename T = QWidget> T *control(const char *name) const
    {
        T *w = wizard->control<T>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    // The centre of a control, in the window's coordinates.
    QPoint centreOf(const char *name) const
    {
        const QWidget *w = control(name);
        return w->mapTo(wizard.get(), w->rect().center());
    }

    // Moves the pointer from the background onto the button's resting
    // picture, as a user does before clicking, then clicks what lies under
    // the pointer.  (Qt drops a move to where the pointer already is, so the
    // way in starts from the background.)
    void clickButton(const char *restingPicture)
    {
        const QPoint at = centreOf(restingPicture);
        restOnBackground();
        QTest::mouseMove(wizard.get(), at);
        QWidget *under = wizard->childAt(at);
        QTest::mouseClick(under ? under : wizard.get(), Qt::LeftButton, {},
                          under ? under->mapFrom(wizard.get(), at) : at);
    }

    // Back to the window's own background, which puts the buttons at rest.
    void restOnBackground() { QTest::mouseMove(wizard.get(), QPoint(300, 505)); }

    void next()
    {
        clickButton("ImgNextNormal");
        restOnBackground();
    }
    void back()
    {
        clickButton("lblback");
        restOnBackground();
    }

    QString visiblePanel() const
    {
        QString visible;
        for (const char *panel : {"PicIESheilds", "PicWindowsMessagingSheild", "PicHostFileSheild",
                                  "PicWindowsSratup", "PicSpySettings", "PicAutoScan", "PicFinish"}) {
            if (control(panel)->isVisible())
                visible += (visible.isEmpty() ? QString() : QStringLiteral(",")) + QString::fromLatin1(panel);
        }
        return visible;
    }
};

// No test may leave a top-level window open behind it.
inline bool noWindowLeftOpen()
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return false;
    }
    return true;
}

// The first and last rows of white ink on a button face in a picture of the
// window taken at the given pixel ratio, face in that picture's pixels: the
// top of its caption's capitals and its baseline.  The face's rounded ends
// are left out.
std::pair<int, int> captionInkRows(const QImage &shot, const QRect &face, qreal ratio = 1);

// The base of the window tests: a fresh wizard for every test function, and
// no window left open after it.
class WizardTestCase : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<WizardFixture> f;

protected Q_SLOTS:
    void init();
    void cleanup();
};
