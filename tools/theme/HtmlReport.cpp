/*
 * Writes a ThemeDiff as a folder holding index.html and PNG pictures. WriteHtmlReport creates the
 * folder, saves the three pictures of a variant with changed pixels, adds that variant's section,
 * then adds the tables and the script, and writes the page last. Theme values and translated texts
 * pass through Html() or Said() on their way into the markup, and the helpers return finished HTML
 * that must not be escaped again. Pictures are linked by bare file name, so page and pictures have
 * to stay in one folder.
 */
#include "HtmlReport.h"

#include "ContactSheet.h"
#include "DiffReport.h"
#include "ProgramTexts.h"
#include "WholeFile.h"

#include <QDir>

namespace {

// Theme files name the ids, files and values shown, so every one is escaped.
QString Html(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;")); }

QString Html(const std::string& text) { return Html(QString::fromStdString(text)); }

// A text of the report in the user's language, escaped for HTML.
QString Said(const char* english) { return Html(ProgramTexts::translate("HtmlReport", english)); }

// %1 is the language code and %2 the title, used twice. The text goes through QString::arg, so the
// styles must not contain a percent sign followed by a digit. The fixed size of .compare is needed
// because its two pictures are positioned absolutely and give it no height; it matches the 240 x
// 320 of the img tags.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="%1"><head><meta charset="utf-8"><title>%2</title>
<style>
body { font: 14px sans-serif; margin: 16px; background: #eceef1; color: #282c34; }
section { background: #fff; margin: 0 0 16px; padding: 8px 12px; border-radius: 4px; }
h2 { font-size: 15px; margin: 4px 0 8px; }
.changed h2 { color: #b00020; }
.row { display: flex; gap: 12px; flex-wrap: wrap; align-items: flex-start; }
figure { margin: 0; }
figcaption { font-size: 12px; color: #555; }
img { display: block; image-rendering: pixelated; }
.compare { position: relative; width: 240px; height: 320px; }
.compare img { position: absolute; left: 0; top: 0; }
table { border-collapse: collapse; }
td, th { border: 1px solid #ccd; padding: 2px 6px; text-align: left; }
</style></head><body>
<h1>%2</h1>
)";

// The slider reveals the after picture from the left; onion fades it in over the before one.
constexpr const char* kScript = R"(<script>
for (const box of document.querySelectorAll('.compare')) {
  const top = box.querySelector('.top');
  const range = box.parentElement.querySelector('input[type=range]');
  const onion = box.parentElement.querySelector('input[type=checkbox]');
  const update = () => {
    const v = range.value / 100;
    top.style.clipPath = onion.checked ? 'none' : 'inset(0 ' + (100 - range.value) + '% 0 0)';
    top.style.opacity = onion.checked ? v : 1;
  };
  range.addEventListener('input', update);
  onion.addEventListener('change', update);
  update();
}
// A picture moved away from the report is named on the page rather than shown as a gap.
window.addEventListener('load', () => {
  const broken = [...document.images].filter(img => !img.complete || img.naturalWidth === 0);
  for (const img of broken)
    img.insertAdjacentText('afterend', 'missing: ' + img.getAttribute('src'));
  document.body.dataset.brokenImages = broken.length;
});
</script>
)";

// `caption` is the English text and is translated here, serving as both alt text and caption.
// Passing both values in one arg() call fills them in a single pass, so a "%2" inside a file name
// is not taken for a placeholder.
QString Figure(const QString& file, const char* caption)
{
    return QStringLiteral(
               "<figure><img src=\"%1\" width=\"240\" height=\"320\" alt=\"%2\"><figcaption>%2</figcaption></figure>")
        .arg(Html(file), Said(caption));
}

// Builds one variant's section; the name doubles as its id, so a link can jump to it. The class
// follows `failed`, so a change within the limits keeps the plain heading colour but still gets
// its pictures.
QString VariantSection(const VariantChange& change, const QString& summary)
{
    const QString name = Html(change.name);
    QString html = QStringLiteral("<section class=\"%1\" id=\"%2\"><h2>%2 &middot; %3</h2><p>%4</p>\n")
                       .arg(change.failed ? "changed" : "same", name, Html(change.label), Html(summary));
    // Without two pictures and a changed pixel there is nothing to set side by side, and the
    // section ends after the summary. WriteHtmlReport saves files only for variants with changed
    // pixels, so linking them otherwise would leave gaps.
    if (change.before.isNull() || change.after.isNull() || change.changedPixels == 0)
        return html + QStringLiteral("</section>\n");
    html += QStringLiteral("<div class=\"row\">")
            + Figure(change.name.c_str() + QStringLiteral("-before.png"), QT_TRANSLATE_NOOP("HtmlReport", "before"))
            + Figure(change.name.c_str() + QStringLiteral("-after.png"), QT_TRANSLATE_NOOP("HtmlReport", "after"))
            + Figure(change.name.c_str() + QStringLiteral("-difference.png"),
                     QT_TRANSLATE_NOOP("HtmlReport", "difference"));
    // kScript finds these elements by the classes `compare` and `top` and by the input types
    // within the same figure, so markup and script must change together. At slider value 30 it
    // cuts 70% off the right of the top picture, leaving the left 30% of the after picture; with
    // onion ticked the whole picture shows at opacity 0.3.
    html +=
        QStringLiteral(
            "<figure><div class=\"compare\"><img src=\"%1-before.png\" width=\"240\" height=\"320\" alt=\"%2\">"
            "<img class=\"top\" src=\"%1-after.png\" width=\"240\" height=\"320\" alt=\"%3\"></div>"
            "<figcaption><input type=\"range\" min=\"0\" max=\"100\" value=\"50\" aria-label=\"%4\"> "
            "<label><input type=\"checkbox\"> %5</label></figcaption></figure>")
            .arg(name, Said(QT_TRANSLATE_NOOP("HtmlReport", "before")), Said(QT_TRANSLATE_NOOP("HtmlReport", "after")),
                 Said(QT_TRANSLATE_NOOP("HtmlReport", "after shown")), Said(QT_TRANSLATE_NOOP("HtmlReport", "onion")));
    return html + QStringLiteral("</div></section>\n");
}

// Returns markup, so the result goes into the page unescaped. The emphasis tells a missing value
// from one whose text happens to be the word "absent".
QString Emphasised(const char* english) { return QStringLiteral("<em>%1</em>").arg(Said(english)); }

QString Found(const std::string& file)
{
    return file.empty() ? Emphasised(QT_TRANSLATE_NOOP("HtmlReport", "none found")) : Html(file);
}

QString Value(const std::optional<std::string>& value)
{
    return value ? Html(*value) : Emphasised(QT_TRANSLATE_NOOP("HtmlReport", "absent"));
}

// Builds two sections, one for picture files and one for ini values. An empty list gives a "none"
// paragraph in place of a table, and the closing table tag is tied to the same test as the opening
// one.
QString Tables(const ThemeDiff& diff)
{
    const QString none = QStringLiteral("<p>%1</p>").arg(Said(QT_TRANSLATE_NOOP("HtmlReport", "none")));
    QString html = QStringLiteral("<section><h2>%1</h2>")
                       .arg(Said(QT_TRANSLATE_NOOP("HtmlReport", "Pictures whose files differ")));
    if (diff.pictures.empty())
        html += none;
    else
        html +=
            QStringLiteral("<table><tr><th>id</th><th>%1</th><th>%2</th><th>%3</th></tr>")
                .arg(Said(QT_TRANSLATE_NOOP("HtmlReport", "before")), Said(QT_TRANSLATE_NOOP("HtmlReport", "after")),
                     Said(QT_TRANSLATE_NOOP("HtmlReport", "drawn in")));
    for (const PictureChange& picture : diff.pictures) {
        QStringList variants;
        for (const std::string& name : picture.variants)
            variants << Html(name);
        // The cells are filled in one arg() call, since ids and file names come from the theme and
        // may themselves contain a percent sign and a digit.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(Html(picture.id), Found(picture.beforeFile), Found(picture.afterFile), variants.join(", "));
    }
    if (!diff.pictures.empty())
        html += QStringLiteral("</table>");
    html += QStringLiteral("</section>\n<section><h2>%1</h2>")
                .arg(Said(QT_TRANSLATE_NOOP("HtmlReport", "Ini values that differ")));
    if (diff.ini.empty())
        html += none;
    else
        html +=
            QStringLiteral("<table><tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>")
                .arg(Said(QT_TRANSLATE_NOOP("HtmlReport", "file")), Said(QT_TRANSLATE_NOOP("HtmlReport", "section")),
                     Said(QT_TRANSLATE_NOOP("HtmlReport", "key")), Said(QT_TRANSLATE_NOOP("HtmlReport", "before")),
                     Said(QT_TRANSLATE_NOOP("HtmlReport", "after")));
    for (const IniChange& change : diff.ini)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                    .arg(Html(change.file), Html(change.section), Html(change.key), Value(change.before), Value(change.after));
    if (!diff.ini.empty())
        html += QStringLiteral("</table>");
    return html + QStringLiteral("</section>\n");
}

} // namespace

QString WriteHtmlReport(const ThemeDiff& diff, const QString& folder)
{
    // mkpath also succeeds when the folder is already there, so a report can be written over an
    // earlier one.
    if (!QDir().mkpath(folder))
        return QString::fromStdString(ProgramTexts::translate("orvanta-theme", "cannot create \"%1\"")).arg(folder);
    const QDir dir(folder);
    // The page says which language it is in, for the browser's fonts and hyphenation.
    QString html = QString::fromLatin1(kHead).arg(Said(QT_TRANSLATE_NOOP("HtmlReport", "en")),
                                                  Said(QT_TRANSLATE_NOOP("HtmlReport", "Theme differences")));
    html += QStringLiteral("<p>%1</p>\n")
                .arg(diff.Failed() ? Said(QT_TRANSLATE_NOOP("HtmlReport", "Changed beyond the limits."))
                                   : Said(QT_TRANSLATE_NOOP("HtmlReport", "No change beyond the limits.")));
    for (const VariantChange& change : diff.variants) {
        // The pictures are saved before the page that links them. If one fails, the function
        // returns at once: pictures already saved stay, and index.html is not written in this run.
        if (change.changedPixels > 0) {
            const QString stem = dir.filePath(QString::fromStdString(change.name));
            const std::pair<const QImage*, const char*> pictures[] = {
                {&change.before, "-before.png"}, {&change.after, "-after.png"}, {&change.difference, "-difference.png"}};
            for (const auto& [picture, suffix] : pictures)
                if (!SavePng(*picture, stem + QLatin1String(suffix)))
                    return QString::fromStdString(ProgramTexts::translate("orvanta-theme", "cannot write \"%1\""))
                        .arg(stem + QLatin1String(suffix));
        }
        html += VariantSection(change, QString::fromStdString(VariantSummary(change)));
    }
    // The script comes after the sections because it looks up the .compare boxes as soon as it
    // runs. It is appended without arg(), so its percent signs are left alone.
    html += Tables(diff) + QString::fromLatin1(kScript) + QStringLiteral("</body></html>\n");
    const QByteArray bytes = html.toUtf8();
    const QString index = dir.filePath(QStringLiteral("index.html"));
    QString error;
    // The callback reports success only if all the bytes were taken, so a short write counts as a
    // failure.
    if (!WriteWholeFile(index, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, &error))
        return QString::fromStdString(ProgramTexts::translate("orvanta-theme", "cannot write \"%1\": %2"))
            .arg(index, error);
    return QString();
}
