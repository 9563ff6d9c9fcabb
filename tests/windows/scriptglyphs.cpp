// Russian, Japanese and Chinese texts in the wizard's label fonts are drawn
// with real glyphs on the desktop it runs on: the font that each piece of
// the text ends up in, the asked-for face or one that the font fallback
// found, has its characters.  Run by scripts/test-windows.sh with Windows'
// own platform under Wine, whose fonts it checks; glyph 0 is the empty box
// that a font draws for a character it lacks.
#include "controls/textstyles.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class TestScriptGlyphs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TextStyles::installFontSubstitutes(); }

    void drawnWithRealGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        const QList<std::pair<const char *, QString>> texts = {
            {"Russian", QStringLiteral("Добро пожаловать в мастер Vantorel")},
            {"Japanese", QStringLiteral("Vantorel ウィザードへようこそ、スキャンの予定")},
            {"Simplified Chinese", QStringLiteral("欢迎使用 Vantorel 向导，扫描计划")},
        };
        for (const auto &[language, text] : texts) {
            QTest::addRow("%s, body", language) << text << int(TextStyle::Body);
            QTest::addRow("%s, title", language) << text << int(TextStyle::Title);
        }
    }

    void drawnWithRealGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        QTextLayout layout(text, TextStyles::font(TextStyle(style)));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();

        QStringList fonts;
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont font = run.rawFont();
            fonts.append(font.familyName());
            const QList<quint32> indexes = run.glyphIndexes();
            glyphs += indexes.size();
            QVERIFY2(!indexes.contains(0u),
                     qUtf8Printable(QStringLiteral("a missing glyph in %1").arg(font.familyName())));
        }
        qInfo("drawn with %s", qUtf8Printable(fonts.join(QStringLiteral(", "))));
        // Every character drawn, none left out.
        QCOMPARE(glyphs, text.size());
    }
};

QTEST_MAIN(TestScriptGlyphs)
#include "scriptglyphs.moc"
