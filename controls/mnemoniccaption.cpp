/*
 * Strips the ampersand marks from a translated caption and keeps the first marked letter: "次へ(&N)
 * >" gives "次へ(N) >", letter 3 and Alt+N.
 */
#include "mnemoniccaption.h"

MnemonicCaption::MnemonicCaption(const QString &marked)
{
    m_text.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked.at(i) == QLatin1Char('&') && i + 1 < marked.size()) {
            ++i;
            // Only the first mark counts, as for Qt's own buttons.
            if (marked.at(i) != QLatin1Char('&') && m_letter < 0)
                m_letter = m_text.size();
        }
        m_text.append(marked.at(i));
    }
    // A mark before a space or punctuation gives no key and no letter.
    if (m_letter >= 0 && m_text.at(m_letter).isLetterOrNumber())
        m_accessKey =
            QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(m_text.at(m_letter).toUpper().unicode())));
    else
        m_letter = -1;
}
