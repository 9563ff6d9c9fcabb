/*
 * Helpers for the wizard tests: they find where a button caption's white ink lies, and give each
 * test function a freshly shown wizard whose window must be gone afterwards.
 */
#include "wizardfixture.h"

std::pair<int, int> captionInkRows(const QImage &shot, const QRect &face, qreal ratio)
{
    int top = -1;
    int bottom = -1;
    // The rounded ends are 15 pixels wide at ratio 1, so at ratio 2 the scan skips 30 pixels at
    // each side.
    const int ends = qRound(15 * ratio);
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left() + ends; x < face.right() - ends; ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 225 && c.green() > 225 && c.blue() > 225) {
                top = top < 0 ? y : top;
                bottom = y;
                // One white pixel is enough to mark the row, so the rest of the row is not
                // scanned.
                break;
            }
        }
    }
    // Both values stay -1 when no row has white ink.
    return {top, bottom};
}

void WizardTestCase::init()
{
    f = std::make_unique<WizardFixture>();
    QVERIFY(f->start());
}

void WizardTestCase::cleanup()
{
    // Destroying the fixture destroys the wizard, so its window has to be gone before the check
    // that follows.
    f.reset();
    QVERIFY(noWindowLeftOpen());
}
