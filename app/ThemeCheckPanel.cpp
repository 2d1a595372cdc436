/*
 * Shows the result of a theme check as a tree of groups with a summary line above.
 * RefreshIfChanged decides whether a new check is due; Refresh runs it, keeps the report in
 * m_report and calls Fill, which rebuilds the whole tree from it. Each row carries its screen
 * number, and picture rows also their id, as item data in column 0. OnChosen reads only that data
 * to call the screen chooser and the outliner, so the visible texts can change freely.
 */
#include "ThemeCheckPanel.h"

#include "CheckNames.h"
#include "CheckText.h"
#include "LumvexView.h"
#include "Paths.h"
#include "TemplateStyle.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Both roles are kept in column 0. Groups and entries have the screen; only picture rows have the
// id.
constexpr int kScreenRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kThumbnailSide = 24;
constexpr int kNoScreen = -1;
constexpr int kNarrowestWidth = 220;
constexpr int kDefaultWidth = 460;
constexpr int kPictureColumnWidth = 190;

struct StateCaption {
    PictureState state;
    const char* caption;
};

// The macro only marks the texts for translation; Caption looks them up with tr at run time, in
// the language then installed. A state without a row here gets an empty caption.
constexpr StateCaption kStateCaptions[] = {
    {PictureState::Missing, QT_TRANSLATE_NOOP("CThemeCheckPanel", "缺少")},
    {PictureState::Undecodable, QT_TRANSLATE_NOOP("CThemeCheckPanel", "无法解码")},
    {PictureState::Damaged, QT_TRANSLATE_NOOP("CThemeCheckPanel", "部分损坏")},
    {PictureState::WrongSize, QT_TRANSLATE_NOOP("CThemeCheckPanel", "尺寸不对")},
    {PictureState::DefaultOnly, QT_TRANSLATE_NOOP("CThemeCheckPanel", "只在 default_icons")},
    {PictureState::FoundByLetterCase, QT_TRANSLATE_NOOP("CThemeCheckPanel", "大小写不同")},
    {PictureState::Found, QT_TRANSLATE_NOOP("CThemeCheckPanel", "已找到")},
};

QString Caption(PictureState state)
{
    for (const StateCaption& entry : kStateCaptions)
        if (entry.state == state)
            return CThemeCheckPanel::tr(entry.caption);
    return {};
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The check's own English names in the window's language.
QString Named(const std::string& name) { return QString::fromStdString(CheckName(name)); }

QString Size(int width, int height) { return QStringLiteral("%1 x %2").arg(width).arg(height); }

// A file of the image folder without the folder, which the summary names once.
QString Shown(const std::string& file, const std::string& imageFolder)
{
    // The rfind from position 0 is a prefix test: with folder "icons\", "icons\a.png" shows as
    // "a.png", while "default_icons\a.png" keeps its folder and so stands out.
    if (!imageFolder.empty() && file.rfind(imageFolder, 0) == 0)
        return QString::fromStdString(file.substr(imageFolder.size()));
    return QString::fromStdString(file);
}

QString Detail(const PictureFinding& finding, const std::string& imageFolder)
{
    // Needs finding.picture to be set, whatever the state.
    const QString standard = Size(finding.picture->width, finding.picture->height);
    switch (finding.state) {
    case PictureState::Missing: return CThemeCheckPanel::tr("标准尺寸 %1").arg(standard);
    case PictureState::Undecodable: return Shown(finding.brokenFile, imageFolder);
    case PictureState::WrongSize:
        // Passing all three texts to one arg call fills them in a single pass, so a percent sign
        // and digit in a file name is not taken for a placeholder.
        return CThemeCheckPanel::tr("%1  %2，标准 %3").arg(Shown(finding.file, imageFolder), Size(finding.width, finding.height), standard);
    default: return Shown(finding.file, imageFolder);
    }
}

// What a picture row shows beside its name: a thumbnail, and whether the theme has its own.
struct PictureLook {
    QIcon thumbnail;
    // Stays true when no picture could be loaded, so a missing or unreadable file is not also
    // marked as uncustomised.
    bool bCustomised = true;
};

PictureLook LookOf(const PictureFinding& finding)
{
    PictureLook look;
    if (finding.file.empty())
        return look;
    const QImage picture(QString::fromStdString(ResolvePath(finding.file)));
    if (picture.isNull())
        return look;
    // The longer side becomes 24 and the proportions stay: a 240 x 320 picture gives an 18 x 24
    // thumbnail.
    look.thumbnail = QIcon(QPixmap::fromImage(
        picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation)));
    // A default_icons\ fallback, or the starter theme's own placeholder left in place.
    look.bCustomised = finding.state != PictureState::DefaultOnly;
    // The placeholder is painted for comparison only when the file has the standard size; a file
    // of another size counts as customised. Both images are converted to one format because QImage
    // also compares formats, and equal pixels stored differently would otherwise count as a
    // change.
    if (look.bCustomised && picture.width() == finding.picture->width && picture.height() == finding.picture->height)
        look.bCustomised = picture.convertToFormat(QImage::Format_ARGB32)
                           != PaintPlaceholder(finding.id, picture.width(), picture.height())
                                  .convertToFormat(QImage::Format_ARGB32);
    return look;
}

// The folders and files the check reads; the watcher reports changes inside them.
QString CheckedPaths(const CLumvexView& view)
{
    // The joined string is only compared for equality with the one from the last check, never
    // split again.
    return QStringList{Text(view.m_strIconPath), Text(view.m_strWallpaper), Text(view.m_strCommonIni),
                       Text(view.m_strMainMenuIni)}
        .join(QLatin1Char('|'));
}

QString UnusedDetail(const UnusedFile& file)
{
    // The names the program looked for take precedence over the nearest id; with neither, the
    // column stays empty.
    if (!file.lookedFor.empty()) {
        QStringList names;
        for (const std::string& name : file.lookedFor)
            names.append(Text(name));
        return CThemeCheckPanel::tr("程序找的是 %1").arg(names.join(CThemeCheckPanel::tr("、")));
    }
    return file.nearestId.empty() ? QString() : CThemeCheckPanel::tr("是不是 %1？").arg(Text(file.nearestId));
}

QString IniDetail(const IniFinding& finding)
{
    if (finding.kind == IniFindingKind::NotAnInteger)
        return CThemeCheckPanel::tr("“%1”不是整数，读作 %2").arg(Text(finding.value)).arg(finding.readsAs);
    if (finding.kind == IniFindingKind::SectionOfOtherFile)
        return CThemeCheckPanel::tr("程序从 %1 读这一节").arg(Text(finding.nearest));
    // With no near name to suggest, the row just says that the program does not read the entry.
    return finding.nearest.empty() ? CThemeCheckPanel::tr("程序不读") : CThemeCheckPanel::tr("是不是 %1？").arg(Text(finding.nearest));
}

// One string per count word and number, so each language words it its own way.
QString ProblemCount(int count)
{
    if (count == 0)
        return CThemeCheckPanel::tr("没有问题");
    return count == 1 ? CThemeCheckPanel::tr("1 个问题") : CThemeCheckPanel::tr("%1 个问题").arg(count);
}

QString WarningCount(int count)
{
    // Has no text of its own for zero, as ProblemCount has: SummaryText leaves out warnings and
    // notes when there are none.
    return count == 1 ? CThemeCheckPanel::tr("1 个警告") : CThemeCheckPanel::tr("%1 个警告").arg(count);
}

QString NoteCount(int count) { return count == 1 ? CThemeCheckPanel::tr("1 个提示") : CThemeCheckPanel::tr("%1 个提示").arg(count); }

// Each folder with its own count, so a fault is looked for where it is.
QString SummaryText(const ThemeReport& report)
{
    QStringList parts{CThemeCheckPanel::tr("图片文件夹 %1：%2").arg(Text(report.imageFolder), ProblemCount(report.ImageProblemCount())),
                      CThemeCheckPanel::tr("ini 文件夹 %1：%2").arg(Text(report.iniFolder), ProblemCount(report.IniProblemCount()))};
    // Warnings and notes are added to the last part, so both must come before the program part is
    // appended, or they would be counted under the wrong folder. No problems, 1 warning and 2
    // notes read "没有问题，1 个警告，2 个提示".
    if (report.WarningCount())
        parts.last() += CThemeCheckPanel::tr("，") + WarningCount(report.WarningCount());
    if (report.NoteCount())
        parts.last() += CThemeCheckPanel::tr("，") + NoteCount(report.NoteCount());
    parts.append(CThemeCheckPanel::tr("程序自己的图片 (cfg\\)：%1").arg(ProblemCount(report.ProgramProblemCount())));
    return parts.join(CThemeCheckPanel::tr("；")) + CThemeCheckPanel::tr("。");
}

QTreeWidgetItem* Group(QTreeWidget* list, const QString& caption, int nScreen)
{
    auto* group = new QTreeWidgetItem(list, {caption});
    group->setData(0, kScreenRole, nScreen);
    // Takes effect only for an item that is already in a tree, which passing the list to the
    // constructor ensures.
    group->setFirstColumnSpanned(true);
    return group;
}

QTreeWidgetItem* Entry(QTreeWidgetItem* group, const QString& name, const QString& state, const QString& detail,
                       bool bProblem)
{
    // The state first, so it shows however narrow the panel is.
    auto* item = new QTreeWidgetItem(group, {state, name, detail});
    // The entry inherits the group's screen, so a picture listed under several screens leads to
    // the one it was chosen under. The group's own data must therefore be set before entries are
    // added.
    item->setData(0, kScreenRole, group->data(0, kScreenRole));
    if (bProblem)
        item->setForeground(0, QColor(180, 30, 30));
    return item;
}

void PictureEntry(QTreeWidgetItem* group, const PictureFinding& finding, const std::string& imageFolder,
                  std::map<std::string, PictureLook>& looks)
{
    // A picture can appear in several groups; keeping its look by id means its file is loaded and
    // compared once per Fill.
    auto known = looks.find(finding.id);
    if (known == looks.end())
        known = looks.emplace(finding.id, LookOf(finding)).first;
    QTreeWidgetItem* item = Entry(group, Text(finding.id), Caption(finding.state), Detail(finding, imageFolder),
                                  IsProblem(finding.state));
    item->setData(0, kIdRole, Text(finding.id));
    item->setIcon(1, known->second.thumbnail);
    if (!known->second.bCustomised)
        item->setText(3, CThemeCheckPanel::tr("未定制"));
}

} // namespace

CThemeCheckPanel::CThemeCheckPanel(CLumvexView& view, ScreenChooser chooseScreen, QWidget* parent)
    : QDockWidget(tr("主题检查"), parent), m_view(view), m_chooseScreen(std::move(chooseScreen)),
      m_pSummary(new QLabel), m_pList(new QTreeWidget)
{
    // QMainWindow's saveState and restoreState identify a dock by its object name.
    setObjectName(QStringLiteral("themeCheck"));
    m_pList->setColumnCount(4);
    m_pList->setHeaderLabels({tr("状态"), tr("图片"), tr("文件"), QString()});
    m_pList->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    // Narrow enough that the preview keeps its room in a small window; the state column always
    // fits, the picture column can be dragged, the file column takes the rest.
    setMinimumWidth(kNarrowestWidth);
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call before this sets the mode of all columns, so the exception for column 1 has to
    // follow it.
    m_pList->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    m_pList->setColumnWidth(1, kPictureColumnWidth);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pSummary->setWordWrap(true);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pList, 1);
    setWidget(body);
    // Activation covers the keyboard and clicks cover the mouse. A double click can reach OnChosen
    // more than once, each time with the same screen and id.
    connect(m_pList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OnChosen(item); });
    connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OnChosen(item); });
    // Since RefreshIfChanged does nothing while the panel is hidden, changes from that time are
    // caught up here.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool bVisible) {
        if (bVisible)
            RefreshIfChanged();
    });
}

void CThemeCheckPanel::ShowBeside(QMainWindow& frame)
{
    // Has to be worked out before m_bPlaced is set. A first showing while floating also uses up
    // the first time, so later calls leave the widths alone.
    const bool bFirst = !m_bPlaced && !isFloating();
    m_bPlaced = true;
    show();
    if (!bFirst)
        return;
    // Docked at its narrowest the columns would not be readable; the window grows by the
    // panel where the screen allows, so the preview keeps its room. What the window could not
    // gain comes from the preview only down to a quarter of the window.
    int nGained = 0;
    if (QScreen* screen = frame.screen(); screen && !frame.isMaximized() && !frame.isFullScreen()) {
        const QRect room = screen->availableGeometry();
        // Grows by up to 460 but not past the screen, and the outer max keeps a window wider than
        // the screen from shrinking. A 1000 wide window on a 1280 wide screen becomes 1280, a gain
        // of 280.
        const int width = std::max(frame.width(), std::min(room.width(), frame.width() + kDefaultWidth));
        // Moves the window left only as far as needed to fit. QRect's right() is left + width - 1,
        // hence the + 1. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp does not allow.
        const int left = std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - width));
        nGained = width - frame.width();
        frame.setGeometry(left, frame.y(), width, frame.height());
    }
    // Uses the window's new width: gaining 280 to reach 1280 gives max(280, 320) = 320, so the
    // preview gives up 40. A maximised window gains nothing, and the panel takes a quarter of it,
    // within 220 to 460.
    const int nWidth = std::clamp(std::max(nGained, frame.width() / 4), kNarrowestWidth, kDefaultWidth);
    frame.resizeDocks({this}, {nWidth}, Qt::Horizontal);
}

void CThemeCheckPanel::RefreshIfChanged()
{
    // Returns before touching the stale flag or the paths, so a change noted while hidden is still
    // pending at the next showing.
    if (isHidden())
        return;
    const QString paths = CheckedPaths(m_view);
    if (!m_bStale && paths == m_checkedPaths)
        return;
    // Recorded here and not in Refresh, so a direct Refresh does not clear a pending stale mark.
    m_checkedPaths = paths;
    m_bStale = false;
    Refresh();
}

void CThemeCheckPanel::Refresh()
{
    m_report = CheckTheme(m_view, true);
    Fill();
}

QString CThemeCheckPanel::Summary() const { return m_pSummary->text(); }

void CThemeCheckPanel::Fill()
{
    m_pSummary->setText(SummaryText(m_report));
    const std::vector<const PictureFinding*> pictures = PicturesWorstFirst(m_report);
    std::map<std::string, PictureLook> looks;
    // Deletes all the old rows, so pointers to them become invalid, and the user's selection and
    // opened groups are lost; the code below decides again which groups start open.
    m_pList->clear();
    for (const ScreenSummary& screen : m_report.screens) {
        const QString state = screen.Complete() ? tr("完整")
                                                : tr("缺 %1，尺寸不对 %2")
                                                      .arg(screen.lacking.size())
                                                      .arg(screen.wrongSize.size());
        QTreeWidgetItem* group = Group(m_pList,
                                       QStringLiteral("%1 %2 — %3")
                                           .arg(screen.screen)
                                           .arg(Named(ReadableScreenName(screen.screen)), state),
                                       screen.screen);
        // The usage is a set of bits, one test per screen, so a picture drawn on three screens
        // gets a row in all three groups.
        for (const PictureFinding* finding : pictures)
            if (finding->picture->usage & On(screen.screen))
                PictureEntry(group, *finding, m_report.imageFolder, looks);
        // Only screens that lack something start open.
        group->setExpanded(!screen.Complete());
    }
    QTreeWidgetItem* startUp = Group(m_pList, tr("启动时的布局"), SCREEN_MAINMENU);
    // Shares the looks map with the screens above, so a picture already listed there is not loaded
    // again.
    for (const PictureFinding& finding : m_report.pictures)
        if (finding.picture->usage & kAtStart)
            PictureEntry(startUp, finding, m_report.imageFolder, looks);
    QTreeWidgetItem* program = Group(m_pList, tr("程序自己的图片 (工作文件夹的 cfg\\)"), kNoScreen);
    // When an installed copy stands in, the row names that copy instead of the picture's role, but
    // its colour still follows the state.
    for (const ProgramPictureFinding& finding : m_report.programPictures)
        Entry(program, Text(finding.file),
              finding.installedCopy.empty() ? Caption(finding.state) : tr("用安装的"),
              finding.installedCopy.empty() ? Named(finding.role) : Text(finding.installedCopy),
              IsProblem(finding.state));
    program->setExpanded(std::any_of(m_report.programPictures.begin(), m_report.programPictures.end(),
                                     [](const ProgramPictureFinding& finding) { return IsProblem(finding.state); }));
    if (!m_report.unusedFiles.empty()) {
        QTreeWidgetItem* unused = Group(m_pList, tr("没有图片 id 用到的文件"), kNoScreen);
        // Only files flagged as a problem are coloured; the others are listed as ignored.
        for (const UnusedFile& file : m_report.unusedFiles)
            Entry(unused, Text(file.name), file.bProblem ? tr("未使用") : tr("忽略"),
                  UnusedDetail(file), file.bProblem);
        unused->setExpanded(true);
    }
    QTreeWidgetItem* ini = Group(m_pList, tr("ini 文件夹 %1").arg(Text(m_report.iniFolder)), kNoScreen);
    // Files, their findings and their missing keys are all direct children of one group; the two
    // leading spaces in the texts make the findings and keys look nested under their file.
    for (const IniFileReport& file : m_report.iniFiles) {
        Entry(ini, Text(file.path), file.bFound ? Named(file.encoding) : tr("缺少"), QString(), !file.bFound);
        for (const IniFinding& finding : file.findings)
            Entry(ini,
                  tr("  第 %1 行 [%2] %3").arg(finding.line).arg(Text(finding.section), Text(finding.key)),
                  Named(IniFindingName(finding.kind)),
                  IniDetail(finding),
                  finding.bProblem);
        // Not coloured as a problem: the row shows the default the program uses instead.
        for (const MissingKey& missing : file.missingKeys)
            Entry(ini, QStringLiteral("  [%1] %2").arg(Text(missing.section), Text(missing.key)), CThemeCheckPanel::tr("未设"),
                  CThemeCheckPanel::tr("程序用 %1").arg(missing.defaultValue), false);
    }
    // Listed after all the files and not coloured. A text of 130 px in a box of 120 px shows both
    // widths, so the excess of 10 px can be read off.
    for (const TextOverflow& overflow : m_report.overflows)
        Entry(ini, QStringLiteral("  “%1”").arg(Text(overflow.text)), CThemeCheckPanel::tr("放不下"),
              CThemeCheckPanel::tr("%1：[%2] %3 px，宽 %4 px，框宽 %5 px")
                  .arg(QString::fromLatin1(ReadableScreenName(overflow.screen)), Text(overflow.fontSection))
                  .arg(overflow.fontSize)
                  .arg(overflow.textWidth)
                  .arg(overflow.boxWidth),
              false);
    ini->setExpanded(true);
}

void CThemeCheckPanel::OnChosen(QTreeWidgetItem* item)
{
    // A row without this data would read as 0, which is a real screen, so new rows must be made
    // through Group or Entry, which set it.
    const int nScreen = item ? item->data(0, kScreenRole).toInt() : kNoScreen;
    if (nScreen != kNoScreen && m_chooseScreen)
        m_chooseScreen(nScreen);
    // Comes after the screen choice because the outliner works on the screen then shown. Groups
    // and rows that are not pictures have no id and outline nothing.
    const QString id = item ? item->data(0, kIdRole).toString() : QString();
    if (!id.isEmpty() && m_outline)
        m_outline(id.toStdString());
}
