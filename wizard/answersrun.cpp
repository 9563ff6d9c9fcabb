/*
 * Reads an answers file with a size limit, parses and checks it whole, and writes nothing while a
 * wizard is open for the user. Only then does AnswersApplier write the answers to the store. Every
 * outcome is reported as one line through the Services' out or err callbacks and returned as an
 * ExitCode. Each failure before the write ends with "nothing was written". When asked, the run
 * finally starts the main program through HandOff, with no window.
 */
#include "answersrun.h"

#include "answersapplier.h"
#include "answersfile.h"
#include "handoff.h"
#include "platform/host.h"
#include "platform/settingsstore.h"
#include "platform/smallfile.h"
#include "refusedwritenotice.h"

namespace {

const QString Prefix = QStringLiteral("VantorelWizard: ");

} // namespace

AnswersRun::AnswersRun(Services services)
    : m_s(std::move(services))
{}

int AnswersRun::Run(const QString &file, bool startMainProgram)
{
    const SmallFile::Contents contents = SmallFile::read(file, FileLimit);
    // With no bytes the file was not read or was over FileLimit; problem holds the reader's
    // reason, printed after the file name.
    if (!contents.bytes) {
        m_s.err(file + QStringLiteral(": ") + contents.problem);
        m_s.err(Prefix + QStringLiteral("nothing was written."));
        return WrongAnswers;
    }
    const AnswersFile::Parsed parsed = AnswersFile::parse(file, *contents.bytes);
    // Every problem the parser found is printed before giving up, not only the first.
    if (!parsed.problems.isEmpty()) {
        for (const QString &problem : parsed.problems)
            m_s.err(problem);
        m_s.err(Prefix + QStringLiteral("nothing was written."));
        return WrongAnswers;
    }

    // Its writes would follow these, and undo them.
    if (m_s.wizardOpen()) {
        m_s.err(Prefix + QStringLiteral("a wizard is open for this user; nothing was written. "
                                        "Finish or close it, then apply the answers again."));
        return WizardOpen;
    }

    const QString app = m_s.host.ProductName();
    // Only Applied falls through to the success line; Refused and Rejected return at once.
    switch (AnswersApplier(m_s.store, m_s.host, m_s.formats).Apply(parsed.answers)) {
    case AnswersApplier::Result::Applied:
        break;
    case AnswersApplier::Result::Refused:
        m_s.err(Prefix + RefusedWriteNotice::Message(app, m_s.store.Location(app), m_s.store.LastRefusal()) +
                QStringLiteral(" Nothing was written."));
        return Refused;
    case AnswersApplier::Result::Rejected:
        // The file's check holds the same rules; this would be a fault.
        m_s.err(Prefix + QStringLiteral("the schedule page did not take the schedule; nothing was written."));
        return WrongAnswers;
    }
    m_s.out(Prefix +
            QStringLiteral("the answers in %1 were written to %2.").arg(file, m_s.store.Location(app)));

    if (!startMainProgram)
        return Applied;
    HandOff handOff(m_s.host);
    // WId(0) because this run has no window; the answers are already written, so a failed start
    // gives NotStarted (4), not WrongAnswers.
    if (!handOff.Start(WId(0))) {
        m_s.err(Prefix + QStringLiteral("%1 could not be started.").arg(handOff.MainProgramPath()));
        return NotStarted;
    }
    return Applied;
}
