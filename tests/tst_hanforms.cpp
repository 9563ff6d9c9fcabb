// Chinese and Japanese texts in their own forms of the Han characters,
// whatever LANG says, and the environment left as it was.  fontconfig
// settles its language once per process: each case runs in a process of its
// own, this program started again with "--child".

#include "platform/hanforms.h"

#include <QApplication>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <cstdio>

namespace {

// The family that draws the text's first Han character.
QString familyOfHan(const QFont &font)
{
    // Laying out a single line yields glyph runs, each carrying the raw font that drew its
    // characters.
    QTextLayout layout(QStringLiteral("Next \u4E0B\u4E00\u6B65 \u76F4\u9AA8"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        // A Han run is found by a family name containing "CJK", as the Noto families expected in
        // the rows have.
        if (family.contains(QLatin1String("CJK")))
            return family;
    }
    // Empty when no run came from such a family, for instance with no CJK font installed; the
    // parent's comparison then fails.
    return {};
}

int child(int argc, char **argv, const QString &language)
{
    // HanForms gets the language before any QApplication exists, and settle() runs once the
    // application is up; each child does this once, in its own process.
    HanForms forms(language);
    QApplication app(argc, argv);
    forms.settle();
    // A font asked for after the settling, as the wizard's labels are.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(true);
    // Two lines for the parent: the family that drew the Han text, then FC_LANG as the child sees
    // it after settling, or "unset".
    std::printf("%s\n%s\n", qPrintable(familyOfHan(font)),
                qEnvironmentVariableIsSet("FC_LANG") ? qgetenv("FC_LANG").constData() : "unset");
    return 0;
}

} // namespace

class TestHanForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("fcLang"); // empty: unset
        QTest::addColumn<QString>("family");
        // What FC_LANG holds in the child once settled; "unset" means the child ended with it
        // unset.
        QTest::addColumn<QString>("fcLangAfter");

        QTest::newRow("Chinese on an English desktop") << "zh_CN"
                                                       << "en_US.UTF-8"
                                                       << ""
                                                       << "Noto Sans CJK SC"
                                                       << "unset";
        QTest::newRow("Japanese on a Chinese desktop") << "ja"
                                                       << "zh_CN.UTF-8"
                                                       << ""
                                                       << "Noto Sans CJK JP"
                                                       << "unset";
        QTest::newRow("Chinese on a Chinese desktop") << "zh_CN"
                                                      << "zh_CN.UTF-8"
                                                      << ""
                                                      << "Noto Sans CJK SC"
                                                      << "unset";
        // The user's own FC_LANG of "ja" outweighs the Chinese language: the Japanese family
        // draws, and FC_LANG stays "ja".
        QTest::newRow("the user's own fontconfig language kept") << "zh_CN"
                                                                 << "en_US.UTF-8"
                                                                 << "ja"
                                                                 << "Noto Sans CJK JP"
                                                                 << "ja";
        // German has no Han forms of its own, so the desktop's zh_CN locale decides and the SC
        // family draws.
        QTest::newRow("German leaves it to the desktop") << "de"
                                                         << "zh_CN.UTF-8"
                                                         << ""
                                                         << "Noto Sans CJK SC"
                                                         << "unset";
    }

    void formsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, fcLang);
        QFETCH(QString, family);
        QFETCH(QString, fcLangAfter);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables would take precedence over LANG, and FC_LANG must be absent unless the
        // row sets it.
        for (const char *name : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        // The offscreen platform lets the child make a QApplication with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!fcLang.isEmpty())
            env.insert(QStringLiteral("FC_LANG"), fcLang);
        QProcess process;
        process.setProcessEnvironment(env);
        // The child runs this same test program, which main sends into child() when it sees
        // "--child" and a language.
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), language});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // value() gives an empty string for a missing line, so a child that printed less fails the
        // comparison instead of crashing.
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), family);
        QCOMPARE(lines.value(1), fcLangAfter);
    }
};

int main(int argc, char **argv)
{
    // Exactly two arguments after the program name make a child run; anything else runs the test
    // cases.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestHanForms test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hanforms.moc"
