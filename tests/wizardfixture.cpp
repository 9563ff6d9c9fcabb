#include "wizardfixture.h"

void WizardTestCase::init()
{
    f = std::make_unique<WizardFixture>();
    QVERIFY(f->start());
}

void WizardTestCase::cleanup()
{
    f.reset();
    QVERIFY(noWindowLeftOpen());
}
