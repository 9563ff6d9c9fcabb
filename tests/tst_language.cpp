// The choice of the wizard's language, the loading of its translations, and
// the translations themselves.
#include "controls/mnemoniccaption.h"
#include "wizard/languagechoice.h"
#include "wizard/uitranslation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QStringList Shipped = {QStringLiteral("de"),   QStringLiteral("fr"),    QStringLiteral("es"),
                             QStringLiteral("it"),   QStringLiteral("pt_BR"), QStringLiteral("nl"),
                             QStringLiteral("pl"),   QStringLiteral("ru"),    QStringLiteral("ja"),
                             QStringLiteral("zh_CN")};

// A text of the schedule page and what the pseudo-language makes of it.
const char *const Context = "SchedulePage";
const char *const Source = "Monday";

QString translated()
{
    return QCoreApplication::translate(Context, Source);
}

// Each message of a .ts file: its context (one window or page), its source
// and its translation.
struct Message
{
    QString context;
    QString source;
    QString translation;
};

QList<Message> messages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> found;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found.append({context, source, xml.readElementText()});
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return found;
}

QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression Placeholder(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (const auto &match : Placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(vantorel_pseudo_translation); }

    void cleanup()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>())
            delete t;
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        // As QLocale::uiLanguages() gives them on Linux for the environment named.
        QTest::newRow("LANG=C") << QStringList{"C"} << QString();
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("LANG=de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("LANGUAGE=sv:de")
            << QStringList{"sv", "sv-Latn-SE", "sv-SE", "de", "de-Latn-DE", "de-DE"} << "de";
        QTest::newRow("LANGUAGE=en:de")
            << QStringList{"en", "en-Latn-US", "en-US", "de", "de-DE"} << QString();
        QTest::newRow("LANG=en_GB") << QStringList{"en-GB", "en-Latn-GB"} << QString();
        QTest::newRow("LANG=pt_BR") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        QTest::newRow("LANGUAGE=pt") << QStringList{"pt", "pt-Latn-BR", "pt-BR"} << "pt_BR";
        QTest::newRow("LANG=pt_PT") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_BR";
        QTest::newRow("LANG=fr_CA") << QStringList{"fr-CA", "fr-Latn-CA"} << "fr";
        QTest::newRow("LANG=de_AT, underscore") << QStringList{"de_AT"} << "de";
        QTest::newRow("LANG=ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        QTest::newRow("LANGUAGE=zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
        QTest::newRow("zh-Hans-SG") << QStringList{"zh-Hans-SG"} << "zh_CN";
        // Traditional characters are another written form: not zh_CN.
        QTest::newRow("LANGUAGE=zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << QString();
        QTest::newRow("LANGUAGE=zh_TW:ru") << QStringList{"zh-TW", "zh-Hant-TW", "ru-RU"} << "ru";
        QTest::newRow("LANGUAGE=nb:nn") << QStringList{"nb-NO", "nn-NO"} << QString();
        QTest::newRow("upper case") << QStringList{"NL-be"} << "nl";
    }

    void choose()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(LanguageChoice::choose(uiLanguages, Shipped), chosen);
    }

    // The languages named as shipped are those built into the program.
    void shippedAreBuiltIn()
    {
        QCOMPARE(LanguageChoice::shipped(), Shipped);
        QTemporaryDir empty;
        // Registers the built-in translations; the file need not load.
        UiTranslation::install(QStringLiteral("de"), {empty.path(), empty.path()});
        QStringList built = QDir(QStringLiteral(":/translations")).entryList();
        built.removeAll(QStringLiteral("vantorel_pseudo.qm"));
        QStringList expected;
        for (const QString &language : Shipped) {
            expected.append(QStringLiteral("vantorel_%1.qm").arg(language));
#ifdef Q_OS_WIN
            // Qt's own, which the Windows program carries itself.
            expected.append(QStringLiteral("qtbase_%1.qm").arg(language));
#endif
        }
        built.sort();
        expected.sort();
        QCOMPARE(built, expected);
    }

    // A translation that is there is used, and Qt's own texts come in the
    // same language.
    void installs()
    {
        QVERIFY(UiTranslation::install(QStringLiteral("pseudo")));
        QCOMPARE(translated(), QStringLiteral("[Ṁóñđáý·ĺö]"));
    }

    void qtOwnTextsInTheSameLanguage()
    {
        // The pseudo-language's file under German's name.
        QTemporaryDir dir;
        QVERIFY(
            QFile::copy(QStringLiteral(":/translations/vantorel_pseudo.qm"), dir.filePath("vantorel_de.qm")));
        QVERIFY(UiTranslation::install(QStringLiteral("de"), {dir.path(), QString()}));
        QCOMPARE(QCoreApplication::translate("QAbstractSpinBox", "&Step up"),
                 QStringLiteral("&Inkrementieren"));
    }

    // English, a missing file and a broken one leave every text in English,
    // Qt's too, without a word: nothing is shown, nothing is logged.
    void fallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("file"); // written as vantorel_<language>.qm; none when null
        QTest::newRow("English") << QString() << QByteArray();
        QTest::newRow("missing") << "de" << QByteArray();
        QTest::newRow("not a translation") << "de" << QByteArray("<TS version=\"2.1\"></TS>\n");
        QTest::newRow("empty file") << "de" << QByteArray("");
        // The magic number of a .qm file, then garbage.
        QTest::newRow("broken") << "de"
                                << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") +
                                       QByteArray(64, '\xff');
        QTest::newRow("truncated") << "de" << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd42000000");
    }

    void fallsBackToEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        if (!file.isNull()) {
            QFile qm(dir.filePath(QStringLiteral("vantorel_%1.qm").arg(language)));
            QVERIFY(qm.open(QIODevice::WriteOnly));
            qm.write(file);
        }
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!UiTranslation::install(language, {dir.path(), QString()}));
        QCOMPARE(translated(), QStringLiteral("Monday"));
        QCOMPARE(QCoreApplication::translate("QAbstractSpinBox", "&Step up"), QStringLiteral("&Step up"));
        QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Every translation keeps the English text's placeholders, each once.
    void placeholders_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(":/ts"));
        const QStringList files = dir.entryList({QStringLiteral("*.ts")});
        QVERIFY(files.size() >= 11);
        for (const QString &name : files)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void placeholders()
    {
        QFETCH(QString, file);
        for (const auto &[context, source, translation] : messages(file)) {
            if (translation.isEmpty())
                continue;
            if (placeholdersOf(translation) != placeholdersOf(source))
                QFAIL(qPrintable(QStringLiteral("\"%1\" is translated as \"%2\"").arg(source, translation)));
        }
    }

    // A caption with an access letter keeps one in every translation, and
    // on one window (one context) no letter serves two buttons.
    void accessLetters_data()
    {
        placeholders_data();
    }

    void accessLetters()
    {
        QFETCH(QString, file);
        QHash<QString, QHash<QString, QString>> taken; // context: letter: caption
        for (const auto &[context, source, translation] : messages(file)) {
            if (MnemonicCaption(source).letter() < 0)
                continue;
            const MnemonicCaption caption(translation);
            if (caption.letter() < 0)
                QFAIL(qPrintable(QStringLiteral("\"%1\" marks no access letter").arg(translation)));
            const QString letter = caption.text().at(caption.letter()).toUpper();
            if (taken[context].contains(letter))
                QFAIL(qPrintable(QStringLiteral("\"%1\" and \"%2\" share their access letter")
                                     .arg(taken[context].value(letter), translation)));
            taken[context].insert(letter, translation);
        }
        QVERIFY2(!taken.isEmpty(), "no caption with an access letter");
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
