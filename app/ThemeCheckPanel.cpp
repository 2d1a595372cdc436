#include "ThemeCheckPanel.h"

#include "CheckText.h"
#include "LumvexView.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int kScreenRole = Qt::UserRole;
constexpr int kNoScreen = -1;

struct StateCaption {
    PictureState state;
    const char* caption;
};

constexpr StateCaption kStateCaptions[] = {
    {PictureState::Missing, "缺少"},
    {PictureState::Undecodable, "无法解码"},
    {PictureState::Damaged, "部分损坏"},
    {PictureState::WrongSize, "尺寸不对"},
    {PictureState::DefaultOnly, "只在 default_icons"},
    {PictureState::FoundByLetterCase, "大小写不同"},
    {PictureState::Found, "已找到"},
};

QString Caption(PictureState state)
{
    for (const StateCaption& entry : kStateCaptions)
        if (entry.state == state)
            return QString::fromUtf8(entry.caption);
    return {};
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Size(int width, int height) { return QStringLiteral("%1 x %2").arg(width).arg(height); }

QString Detail(const PictureFinding& finding)
{
    const QString standard = Size(finding.picture->width, finding.picture->height);
    switch (finding.state) {
    case PictureState::Missing: return QStringLiteral("标准尺寸 ") + standard;
    case PictureState::Undecodable: return Text(finding.brokenFile);
    case PictureState::WrongSize:
        return Text(finding.file) + QStringLiteral("  ") + Size(finding.width, finding.height) + QStringLiteral("，标准 ")
               + standard;
    default: return Text(finding.file);
    }
}

// The folders and files the check reads; the watcher reports changes inside them.
QString CheckedPaths(const CLumvexView& view)
{
    return QStringList{Text(view.m_strIconPath), Text(view.m_strWallpaper), Text(view.m_strCommonIni),
                       Text(view.m_strMainMenuIni)}
        .join(QLatin1Char('|'));
}

QString UnusedDetail(const UnusedFile& file)
{
    if (!file.lookedFor.empty()) {
        QStringList names;
        for (const std::string& name : file.lookedFor)
            names.append(Text(name));
        return QStringLiteral("程序找的是 ") + names.join(QStringLiteral("、"));
    }
    return file.nearestId.empty() ? QString() : QStringLiteral("是不是 %1？").arg(Text(file.nearestId));
}

QString IniDetail(const IniFinding& finding)
{
    if (finding.kind == IniFindingKind::NotAnInteger)
        return QStringLiteral("“%1”不是整数，读作 %2").arg(Text(finding.value)).arg(finding.readsAs);
    if (finding.kind == IniFindingKind::SectionOfOtherFile)
        return QStringLiteral("程序从 %1 读这一节").arg(Text(finding.nearest));
    return finding.nearest.empty() ? QStringLiteral("程序不读") : QStringLiteral("是不是 %1？").arg(Text(finding.nearest));
}

QString Count(int count, const char* what) { return QStringLiteral("%1 个%2").arg(count).arg(QString::fromUtf8(what)); }

// Each folder with its own count, so a fault is looked for where it is.
QString SummaryText(const ThemeReport& report)
{
    auto problems = [](int count) { return count == 0 ? QStringLiteral("没有问题") : Count(count, "问题"); };
    QStringList parts{QStringLiteral("图片文件夹 %1：%2").arg(Text(report.imageFolder), problems(report.ImageProblemCount())),
                      QStringLiteral("ini 文件夹 %1：%2").arg(Text(report.iniFolder), problems(report.IniProblemCount()))};
    if (report.WarningCount())
        parts.last() += QStringLiteral("，") + Count(report.WarningCount(), "警告");
    if (report.NoteCount())
        parts.last() += QStringLiteral("，") + Count(report.NoteCount(), "提示");
    parts.append(QStringLiteral("程序自己的图片 (cfg\\)：%1").arg(problems(report.ProgramProblemCount())));
    return parts.join(QStringLiteral("；")) + QStringLiteral("。");
}

QTreeWidgetItem* Group(QTreeWidget* list, const QString& caption, int nScreen)
{
    auto* group = new QTreeWidgetItem(list, {caption});
    group->setData(0, kScreenRole, nScreen);
    group->setFirstColumnSpanned(true);
    return group;
}

void Entry(QTreeWidgetItem* group, const QString& name, const QString& state, const QString& detail, bool bProblem)
{
    // The state first, so it shows however narrow the panel is.
    auto* item = new QTreeWidgetItem(group, {state, name, detail});
    item->setData(0, kScreenRole, group->data(0, kScreenRole));
    if (bProblem)
        item->setForeground(0, QColor(180, 30, 30));
}

} // namespace

CThemeCheckPanel::CThemeCheckPanel(CLumvexView& view, ScreenChooser chooseScreen, QWidget* parent)
    : QDockWidget(QStringLiteral("主题检查"), parent), m_view(view), m_chooseScreen(std::move(chooseScreen)),
      m_pSummary(new QLabel), m_pList(new QTreeWidget)
{
    setObjectName(QStringLiteral("themeCheck"));
    m_pList->setColumnCount(3);
    m_pList->setHeaderLabels({QStringLiteral("状态"), QStringLiteral("图片"), QStringLiteral("文件")});
    setMinimumWidth(380);
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pSummary->setWordWrap(true);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pList, 1);
    setWidget(body);
    connect(m_pList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OnChosen(item); });
    connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OnChosen(item); });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool bVisible) {
        if (bVisible)
            RefreshIfChanged();
    });
}

void CThemeCheckPanel::RefreshIfChanged()
{
    if (isHidden())
        return;
    const QString paths = CheckedPaths(m_view);
    if (!m_bStale && paths == m_checkedPaths)
        return;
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
    m_pList->clear();
    for (const ScreenSummary& screen : m_report.screens) {
        const QString state = screen.Complete() ? QStringLiteral("完整")
                                                : QStringLiteral("缺 %1，尺寸不对 %2")
                                                      .arg(screen.lacking.size())
                                                      .arg(screen.wrongSize.size());
        QTreeWidgetItem* group = Group(m_pList,
                                       QStringLiteral("%1 %2 — %3")
                                           .arg(screen.screen)
                                           .arg(QString::fromLatin1(ReadableScreenName(screen.screen)), state),
                                       screen.screen);
        for (const PictureFinding* finding : pictures)
            if (finding->picture->usage & On(screen.screen))
                Entry(group, Text(finding->id), Caption(finding->state), Detail(*finding), IsProblem(finding->state));
        group->setExpanded(!screen.Complete());
    }
    QTreeWidgetItem* startUp = Group(m_pList, QStringLiteral("启动时的布局"), SCREEN_MAINMENU);
    for (const PictureFinding& finding : m_report.pictures)
        if (finding.picture->usage & kAtStart)
            Entry(startUp, Text(finding.id), Caption(finding.state), Detail(finding), IsProblem(finding.state));
    QTreeWidgetItem* program = Group(m_pList, QStringLiteral("程序自己的图片 (工作文件夹的 cfg\\)"), kNoScreen);
    for (const ProgramPictureFinding& finding : m_report.programPictures)
        Entry(program, Text(finding.file),
              finding.installedCopy.empty() ? Caption(finding.state) : QStringLiteral("用安装的"),
              finding.installedCopy.empty() ? QString::fromLatin1(finding.role) : Text(finding.installedCopy),
              IsProblem(finding.state));
    program->setExpanded(std::any_of(m_report.programPictures.begin(), m_report.programPictures.end(),
                                     [](const ProgramPictureFinding& finding) { return IsProblem(finding.state); }));
    if (!m_report.unusedFiles.empty()) {
        QTreeWidgetItem* unused = Group(m_pList, QStringLiteral("没有图片 id 用到的文件"), kNoScreen);
        for (const UnusedFile& file : m_report.unusedFiles)
            Entry(unused, Text(file.name), file.bProblem ? QStringLiteral("未使用") : QStringLiteral("忽略"),
                  UnusedDetail(file), file.bProblem);
        unused->setExpanded(true);
    }
    QTreeWidgetItem* ini = Group(m_pList, QStringLiteral("ini 文件夹 %1").arg(Text(m_report.iniFolder)), kNoScreen);
    for (const IniFileReport& file : m_report.iniFiles) {
        Entry(ini, Text(file.path), file.bFound ? Text(file.encoding) : QStringLiteral("缺少"), QString(), !file.bFound);
        for (const IniFinding& finding : file.findings)
            Entry(ini,
                  QStringLiteral("  %1 行 [%2] %3").arg(finding.line).arg(Text(finding.section), Text(finding.key)),
                  QString::fromLatin1(IniFindingName(finding.kind)),
                  IniDetail(finding),
                  finding.bProblem);
        for (const MissingKey& missing : file.missingKeys)
            Entry(ini, QStringLiteral("  [%1] %2").arg(Text(missing.section), Text(missing.key)), QStringLiteral("未设"),
                  QStringLiteral("程序用 %1").arg(missing.defaultValue), false);
    }
    for (const TextOverflow& overflow : m_report.overflows)
        Entry(ini, QStringLiteral("  “%1”").arg(Text(overflow.text)), QStringLiteral("放不下"),
              QStringLiteral("%1：[%2] %3 px，宽 %4 px，框宽 %5 px")
                  .arg(QString::fromLatin1(ReadableScreenName(overflow.screen)), Text(overflow.fontSection))
                  .arg(overflow.fontSize)
                  .arg(overflow.textWidth)
                  .arg(overflow.boxWidth),
              false);
    ini->setExpanded(true);
}

void CThemeCheckPanel::OnChosen(QTreeWidgetItem* item)
{
    const int nScreen = item ? item->data(0, kScreenRole).toInt() : kNoScreen;
    if (nScreen != kNoScreen && m_chooseScreen)
        m_chooseScreen(nScreen);
}
