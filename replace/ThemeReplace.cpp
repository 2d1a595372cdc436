/*
 * Puts a picture file into the theme under an id and takes the latest such change back.
 * ReplacePicture decodes the file, chooses the name it gets, copies the files in its way to the
 * backup folder, writes the new file and then the journal, and removes the old files last.
 * UndoReplace takes the last replace's lines off the journal, removes what was added, restores
 * what was moved, and rewrites the journal before it drops the backups. Nothing is kept in memory
 * between calls, so both work from the journal on disk.
 */
#include "ThemeReplace.h"

#include "Paths.h"
#include "ProgramTexts.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

constexpr const char* kJournal = "journal.txt";
// Larger than any theme picture, as the image kit's limit.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString JournalPath() { return QDir(Q(kBackupFolder)).filePath(Q(kJournal)); }

// One journal line: the replace's number, "moved" ORIGINAL BACKUP or "added" PATH.
struct JournalLine {
    int nReplace = 0;
    QString action;
    QString path;
    QString backup;
};

std::vector<JournalLine> ReadJournal()
{
    std::vector<JournalLine> lines;
    QFile file(JournalPath());
    // A journal that does not open gives no lines, as before the first replace.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = text.split(QLatin1Char('\t'));
        bool bNumber = false;
        // value() gives an empty string for a missing field, so a short line is parsed without
        // reading past the list and then judged by the test below.
        JournalLine line{fields.value(0).toInt(&bNumber), fields.value(1), fields.value(2), fields.value(3)};
        // A line that is not one of ours is left out rather than acted on.
        if (bNumber && (line.action == QLatin1String("added") || (line.action == QLatin1String("moved") && !line.backup.isEmpty())))
            lines.push_back(line);
    }
    return lines;
}

// Rewrites the whole journal from the lines given, so callers pass the old lines they want kept
// along with the new ones. A short write counts as a failure.
bool WriteJournal(const std::vector<JournalLine>& lines)
{
    QByteArray text;
    for (const JournalLine& line : lines) {
        QStringList fields{QString::number(line.nReplace), line.action, line.path};
        // An "added" line has three fields and a "moved" line four, which is what ReadJournal
        // checks for.
        if (!line.backup.isEmpty())
            fields << line.backup;
        text += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    return WriteWholeFile(JournalPath(), [&text](QIODevice& out) { return out.write(text) == text.size(); });
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr)
{
    return WriteWholeFile(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, error);
}

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile file(path);
    // The size is tested first, so an oversized file is not read into memory. A file of exactly
    // 16777216 bytes still passes.
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The picture in `bytes` and its format, as the program's image kit would read it.
std::optional<QImage> Decode(QByteArray bytes, QByteArray& format)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    format = reader.format();
    if (format != "png" && format != "gif" && format != "bmp" && format != "jpeg" && format != "jpg")
        return std::nullopt;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return std::nullopt;
    return picture;
}

// The lookup chooses by name and decodes by content: a JPEG is found under a .png name.
const char* ExtensionFor(const QByteArray& format)
{
    if (format == "gif")
        return ".gif";
    if (format == "bmp")
        return ".bmp";
    // PNG and both JPEG spellings end here, as the lookup has no candidate with a JPEG extension.
    return ".png";
}

EditOutcome Refused(const std::string& message) { return {false, message}; }

using ProgramTexts::translate;

} // namespace

const char* const kBackupFolder = "orvanta-backup";

std::optional<PictureSize> PictureFileSize(const std::string& file)
{
    const std::optional<QByteArray> bytes = ReadBytes(Q(file));
    QByteArray format;
    // Decodes the whole picture by the same steps as ReplacePicture, so a size comes back only for
    // a file which that function accepts as a picture.
    const std::optional<QImage> picture = bytes ? Decode(*bytes, format) : std::nullopt;
    if (!picture)
        return std::nullopt;
    return PictureSize{picture->width(), picture->height()};
}

EditOutcome ReplacePicture(const std::string& id, const std::string& file,
                           const std::vector<ThemeImageCandidate>& candidates,
                           std::optional<PictureSize> tableSize, bool bScale)
{
    std::optional<QByteArray> bytes = ReadBytes(Q(file));
    QByteArray format;
    const std::optional<QImage> picture = bytes ? Decode(*bytes, format) : std::nullopt;
    if (!picture)
        return Refused(Filled(
            translate("ThemeReplace", "\"%1\" is not a picture the preview can show (PNG, GIF, BMP or JPEG)"), {file}));
    // The target name is built from the first candidate, so that one must lie in the image folder
    // and not in the fallback folder.
    if (candidates.empty() || candidates.front().bFallback)
        return Refused(Filled(translate("ThemeReplace", "no image folder to put \"%1\" in"), {id}));

    const PictureSize size{picture->width(), picture->height()};
    // A stretch needs a table size with both sides above zero and a picture that differs from it.
    // A 48x48 picture for a 48x48 entry keeps its original bytes and format.
    const bool bStretch = bScale && tableSize && tableSize->width > 0 && tableSize->height > 0 && size != *tableSize;
    if (bStretch) {
        // Proportions are not kept: 40x20 for a 48x48 entry becomes 48x48. The fast transformation
        // repeats or drops pixels and blends no new colours in.
        const QImage stretched = picture->scaled(tableSize->width, tableSize->height, Qt::IgnoreAspectRatio,
                                                 Qt::FastTransformation);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!QImageWriter(&buffer, "png").write(stretched))
            return Refused(Filled(translate("ThemeReplace", "cannot stretch \"%1\""), {file}));
        bytes = buffer.data();
        // Must follow the bytes, since the extension is chosen from it: a stretched GIF is now a
        // PNG and has to be named .png.
        format = "png";
    }

    // The image folder's candidates, in lookup order, up to the one the new file takes.
    const std::string base = candidates.front().path.substr(0, candidates.front().path.size() - 4);
    const std::string target = base + ExtensionFor(format);
    std::vector<QString> aside;
    // For a GIF the existing .png and .gif files are collected, and a .bmp stays because the
    // lookup reaches the .gif first. The target itself is included when it exists, since writing
    // the new file overwrites it.
    for (const ThemeImageCandidate& candidate : candidates) {
        if (candidate.bFallback)
            break;
        const QString resolved = Q(ResolvePath(candidate.path));
        if (QFileInfo(resolved).isFile())
            aside.push_back(resolved);
        if (candidate.path == target)
            break;
    }

    std::vector<JournalLine> journal = ReadJournal();
    // One more than the last line's number, so the lines of one replace share a number that tells
    // them from the replace before.
    const int nReplace = journal.empty() ? 1 : journal.back().nReplace + 1;
    if (!QDir().mkpath(Q(kBackupFolder)))
        return Refused(Filled(translate("ThemeReplace", "cannot make the backup folder %1"), {kBackupFolder}));

    // Backups first: until the journal names them, nothing of the theme has changed.
    std::vector<QString> written;
    // Removes the backup copies made so far; it does not touch the theme's own files.
    auto undoWritten = [&written] {
        for (const QString& path : written)
            QFile::remove(path);
    };
    std::vector<JournalLine> added;
    for (const QString& path : aside) {
        const std::optional<QByteArray> old = ReadBytes(path);
        // The number keeps backups of the same file apart: replace 3 of x.png is kept as "3-x.png"
        // and replace 4 as "4-x.png".
        const QString backup = QDir(Q(kBackupFolder))
                                   .filePath(QString::number(nReplace) + QLatin1Char('-') + QFileInfo(path).fileName());
        QString error;
        // When the old file cannot be read, the error text stays empty and the message ends after
        // its colon.
        if (!old || !WriteBytes(backup, *old, &error)) {
            undoWritten();
            return Refused(Filled(translate("ThemeReplace", "cannot keep a copy of \"%1\": %2"),
                                  {path.toStdString(), error.toStdString()}));
        }
        written.push_back(backup);
        added.push_back({nReplace, QStringLiteral("moved"), path, backup});
    }
    const QString targetFile = Q(ResolvePath(target));
    QString error;
    if (!WriteBytes(targetFile, *bytes, &error)) {
        undoWritten();
        return Refused(Filled(translate("ThemeReplace", "cannot write \"%1\": %2"),
                              {targetFile.toStdString(), error.toStdString()}));
    }
    // Comes after the "moved" lines of the same number and has no backup, so undoing it means
    // removing the file.
    added.push_back({nReplace, QStringLiteral("added"), targetFile, QString()});
    journal.insert(journal.end(), added.begin(), added.end());
    // The files set aside have not been deleted yet, so the target is the one theme file to put
    // right here.
    if (!WriteJournal(journal)) {
        // The new file replaced one of the same name: put it back before giving up.
        for (const JournalLine& line : added) {
            if (line.action == QLatin1String("moved") && line.path == targetFile)
                if (const auto old = ReadBytes(line.backup))
                    WriteBytes(targetFile, *old);
        }
        // No "moved" line for the target means that no file had this name before, so the new one
        // is removed.
        if (std::none_of(added.begin(), added.end(),
                         [&](const JournalLine& line) { return line.action == QLatin1String("moved") && line.path == targetFile; }))
            QFile::remove(targetFile);
        undoWritten();
        return Refused(Filled(translate("ThemeReplace", "cannot write the journal in %1"), {kBackupFolder}));
    }
    // Deleted only now that the journal names their backups. The target is skipped because it
    // already holds the new picture.
    for (const QString& path : aside) {
        if (path != targetFile)
            QFile::remove(path);
    }
    const std::string placed = QFileInfo(targetFile).fileName().toStdString();
    if (bStretch)
        return {true, Filled(translate("ThemeReplace", "\"%1\" is now %2 stretched to %3x%4"),
                             {id, placed, std::to_string(tableSize->width), std::to_string(tableSize->height)})};
    return {true, Filled(translate("ThemeReplace", "\"%1\" is now %2"), {id, placed})};
}

// Counts only the lines ReadJournal accepts, so a journal of unreadable lines offers nothing to
// undo.
bool CanUndoReplace() { return !ReadJournal().empty(); }

EditOutcome UndoReplace()
{
    std::vector<JournalLine> journal = ReadJournal();
    if (journal.empty())
        return Refused(translate("ThemeReplace", "nothing to undo"));
    const int nReplace = journal.back().nReplace;
    std::vector<JournalLine> undone;
    // Takes the trailing lines with the last number. With the numbers 1, 2, 2 both lines of
    // replace 2 go and replace 1 is next. Inserting at the front keeps them in journal order.
    while (!journal.empty() && journal.back().nReplace == nReplace) {
        undone.insert(undone.begin(), journal.back());
        journal.pop_back();
    }
    // Added files go first, so a restored file of the same name is not removed after.
    std::vector<QString> restored;
    for (const JournalLine& line : undone) {
        // A failed removal is accepted when the file is already gone, or when a "moved" line for
        // the same path will overwrite it below.
        if (line.action == QLatin1String("added") && !QFile::remove(line.path) && QFileInfo(line.path).exists()
            && std::none_of(undone.begin(), undone.end(), [&](const JournalLine& other) {
                   return other.action == QLatin1String("moved") && other.path == line.path;
               }))
            return Refused(Filled(translate("ThemeReplace", "cannot remove \"%1\""), {line.path.toStdString()}));
    }
    for (const JournalLine& line : undone) {
        if (line.action != QLatin1String("moved"))
            continue;
        const std::optional<QByteArray> old = ReadBytes(line.backup);
        QString error;
        if (!old || !WriteBytes(line.path, *old, &error))
            return Refused(Filled(translate("ThemeReplace", "cannot restore \"%1\": %2"),
                                  {line.path.toStdString(), error.toStdString()}));
        // Only noted here; the backup is still needed if a later step fails.
        restored.push_back(line.backup);
    }
    // Written before the backups are deleted, so a failure here leaves the old journal's backups
    // in place.
    if (!WriteJournal(journal))
        return Refused(Filled(translate("ThemeReplace", "cannot write the journal in %1"), {kBackupFolder}));
    for (const QString& backup : restored)
        QFile::remove(backup);
    return {true, Filled(translate("ThemeReplace", "undid replace %1"), {std::to_string(nReplace)})};
}
