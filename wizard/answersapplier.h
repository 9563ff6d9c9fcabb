#pragma once

#include "answers.h"

class Host;
class RegionalFormats;
class SettingsStore;

// Writes answers into the settings store as a walk that makes those choices
// and finishes does: it drives the wizard's own step machine and schedule
// rules through the pages, with no window, so every key is written in the
// walk's order and text.  The writes are held back and handed to the store
// at the end in one write, so a refusal leaves the store as it was.
class AnswersApplier
{
public:
    enum class Result
    {
        Applied,
        Refused,  // the store refused; nothing was written
        Rejected, // the schedule page would not take the schedule; nothing was written
    };

    AnswersApplier(SettingsStore &store, const Host &host, const RegionalFormats &formats);

    // For answers that AnswersFile accepted; Rejected cannot happen then.
    Result Apply(const Answers &answers);

private:
    SettingsStore &m_store;
    const Host &m_host;
    const RegionalFormats &m_formats;
};
