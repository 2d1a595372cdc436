/*
 * Checks translation catalogues in Qt's TS format: the listed files must hold finished
 * translations with the same placeholders as their sources, and must contain the strings that
 * lupdate gathers afresh from the code. Both tests use one reader, which flattens a TS file into a
 * map keyed by context and source text. An empty map fails the tests, so a file that cannot be
 * opened does not pass unnoticed.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

using Catalogue = QMap<QPair<QString, QString>, Entry>;  // (context, source)

// A TS file gives the context's name and the message's source before the translation, so the last
// values read form its key. A file that cannot be opened gives an empty catalogue.
Catalogue Read(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        // This is false at an end element too, not only at the end of the document, so the loop
        // goes on until atEnd().
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read first because readElementText() moves the reader past the
            // start element that carries it.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            catalogue.insert({context, source}, {xml.readElementText(), type});
        }
    }
    return catalogue;
}

// A set ignores order and repeats: "%2 of %1" matches "%1 of %2", but a translation that lost %1
// does not match.
QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QStringList CatalogueFiles() { return QStringLiteral(ORVANTA_TS_FILES).split(QLatin1Char('|')); }

} // namespace

// A Chinese and an English catalogue: the desktop program's, or the console programs'.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void everyEntryIsTranslatedWithItsPlaceholders()
    {
        for (const QString& path : CatalogueFiles()) {
            const Catalogue catalogue = Read(path);
            QVERIFY2(!catalogue.isEmpty(), qPrintable(path));
            for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
                const QString where = path + QStringLiteral(": ") + it.key().first + QStringLiteral(" / ") + it.key().second;
                QVERIFY2(it->type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + it->type));
                QVERIFY2(!it->translation.isEmpty(), qPrintable(where));
                QVERIFY2(Placeholders(it->translation) == Placeholders(it.key().second), qPrintable(where));
            }
        }
    }

    // A string put through tr() but not yet gathered into the catalogues is found here.
    void everyStringOfTheSourcesIsInBothCatalogues()
    {
        // The strings are gathered on the build machine; a cross-built test cannot run its tool.
        if (QStringLiteral(ORVANTA_LUPDATE).isEmpty())
            QSKIP("cross-built: lupdate runs on the build machine");
        QTemporaryDir dir;
        const QString gathered = dir.filePath(QStringLiteral("gathered.ts"));
        // The leading @ makes lupdate take its list of inputs from that file.
        QStringList args{QStringLiteral("@") + QStringLiteral(ORVANTA_TRANSLATED_LIST)};
        args << QStringLiteral("-locations") << QStringLiteral("none") << QStringLiteral("-silent") << QStringLiteral("-ts")
             << gathered;
        QProcess lupdate;
        lupdate.start(QStringLiteral(ORVANTA_LUPDATE), args);
        QVERIFY2(lupdate.waitForStarted(), ORVANTA_LUPDATE);
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const Catalogue sources = Read(gathered);
        QVERIFY(!sources.isEmpty());
        for (const QString& path : CatalogueFiles()) {
            const Catalogue catalogue = Read(path);
            // Only one direction is tested: a catalogue entry that the sources no longer use does
            // not fail here.
            for (auto it = sources.begin(); it != sources.end(); ++it)
                QVERIFY2(catalogue.contains(it.key()),
                         qPrintable(path + QStringLiteral(" lacks ") + it.key().first + QStringLiteral(" / ") + it.key().second));
        }
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
