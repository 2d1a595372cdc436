#include "MyFormView.h"

#include "Paths.h"
#include "Public.h"
#include "ViewHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <limits>

namespace {

enum class ControlKind { GroupBox, PushButton, DefaultPushButton, ReadOnlyEdit, Note };
enum class ControlState { Normal, Disabled, Hidden };

constexpr int kNoId = -1;
constexpr int kIconPathBox = 1000;
constexpr int kIniPathBox = 1001;
constexpr int kWallpaperButton = 1002;
constexpr int kWallpaperBox = 1003;
constexpr int kResetAllButton = 1004;
constexpr int kIconFolderButton = 1005;
constexpr int kIniFolderButton = 1006;
// Not in the handset program's form: why its wallpaper button stays greyed.
constexpr int kWallpaperNote = 1100;

struct FormControl {
    int nID;
    ControlKind kind;
    const char* text;
    ControlState state;
};

// Form template 134, top to bottom; each group box holds the controls after it up to the next
// control that is not in a group (the reset and the hidden buttons).
constexpr FormControl kFormTemplate[] = {
    {kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CMyFormView", "图标路径"), ControlState::Normal},
    {kIconFolderButton, ControlKind::PushButton, QT_TRANSLATE_NOOP("CMyFormView", "图标路径"), ControlState::Normal},
    {kIconPathBox, ControlKind::ReadOnlyEdit, "", ControlState::Normal},
    {kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CMyFormView", "ini路径"), ControlState::Normal},
    {kIniFolderButton, ControlKind::PushButton, QT_TRANSLATE_NOOP("CMyFormView", "ini路径"), ControlState::Normal},
    {kIniPathBox, ControlKind::ReadOnlyEdit, "", ControlState::Normal},
    {kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CMyFormView", "桌面路径"), ControlState::Normal},
    {kWallpaperButton, ControlKind::PushButton, QT_TRANSLATE_NOOP("CMyFormView", "更改桌面壁纸"), ControlState::Disabled},
    {kWallpaperBox, ControlKind::ReadOnlyEdit, "", ControlState::Normal},
    {kWallpaperNote, ControlKind::Note,
     QT_TRANSLATE_NOOP("CMyFormView", "壁纸只能用“复位所有”或在 cfg\\cfg.ini 里更改。"), ControlState::Normal},
    {kResetAllButton, ControlKind::PushButton, QT_TRANSLATE_NOOP("CMyFormView", "复位所有"), ControlState::Normal},
    {1007, ControlKind::PushButton, "Button1", ControlState::Hidden},
    {1, ControlKind::DefaultPushButton, "OK", ControlState::Hidden},
    {2, ControlKind::PushButton, "Cancel", ControlState::Hidden},
};

// Controls that stand on the form itself rather than in the group above them.
bool StandsAlone(const FormControl& control)
{
    return control.nID == kResetAllButton || control.state == ControlState::Hidden;
}

QFont TemplateFont()
{
    QFont font(QStringLiteral("System"));
    font.setPointSize(10);
    return font;
}

QString Caption(const FormControl& control)
{
    // The hidden buttons keep their template texts: nothing ever shows them.
    return control.state == ControlState::Hidden ? QString::fromUtf8(control.text)
                                                 : QCoreApplication::translate("CMyFormView", control.text);
}

// A program path ('\\' or '/' between names) as the user's system names it in full.
QString AbsolutePath(const std::string& programPath)
{
    const QString path = QString::fromStdString(programPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(path));
}

bool AskToResetAll(QWidget* owner)
{
    return QMessageBox::question(owner, QCoreApplication::translate("CMyFormView", "复位所有"),
                                 QCoreApplication::translate("CMyFormView",
                                                             "把图标路径、ini路径和桌面壁纸都恢复为默认值（icons\\、ini\\、cfg\\e2.jpg）？"))
           == QMessageBox::Yes;
}

QWidget* CreateControl(const FormControl& control)
{
    const QString text = Caption(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::GroupBox:
        widget = new QGroupBox(text);
        break;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        widget = button;
        break;
    }
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit;
        edit->setReadOnly(true);
        // Read-only shows as the window's colour, so nobody tries to type a path.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
        // Paths are kept whole: Qt would cut a text at 32767 characters, and the
        // members are read back from the boxes.
        edit->setMaxLength(std::numeric_limits<int>::max());
        widget = edit;
        break;
    }
    case ControlKind::Note: {
        auto* note = new QLabel(text);
        note->setWordWrap(true);
        note->setForegroundRole(QPalette::PlaceholderText);
        widget = note;
        break;
    }
    }
    if (control.nID != kNoId)
        widget->setObjectName(QString::number(control.nID));
    widget->setEnabled(control.state != ControlState::Disabled);
    if (control.state == ControlState::Hidden)
        widget->hide();
    return widget;
}

} // namespace

CMyFormView::CMyFormView(QWidget* parent) : QScrollArea(parent), m_confirmReset(AskToResetAll)
{
    CreateControls();
    OnCreate();
}

void CMyFormView::CreateControls()
{
    m_pForm = new QWidget;
    m_pForm->setFont(TemplateFont());
    auto* formLayout = new QVBoxLayout(m_pForm);
    QVBoxLayout* groupLayout = nullptr;
    for (const FormControl& control : kFormTemplate) {
        QWidget* widget = CreateControl(control);
        if (control.kind == ControlKind::GroupBox) {
            groupLayout = new QVBoxLayout(widget);
            formLayout->addWidget(widget);
        } else if (StandsAlone(control) || !groupLayout) {
            groupLayout = nullptr;
            formLayout->addWidget(widget, 0, Qt::AlignLeft);
        } else {
            groupLayout->addWidget(widget, 0, control.kind == ControlKind::PushButton ? Qt::AlignLeft : Qt::Alignment());
        }
    }
    formLayout->addStretch(1);
    GetDlgItem(kWallpaperButton)->setToolTip(static_cast<QLabel*>(GetDlgItem(kWallpaperNote))->text());
    setWidgetResizable(true);
    setWidget(m_pForm);

    auto onClick = [this](int nID, void (CMyFormView::*handler)()) {
        connect(static_cast<QPushButton*>(GetDlgItem(nID)), &QPushButton::clicked, this, handler);
    };
    onClick(kIconFolderButton, &CMyFormView::OnChooseIconFolder);
    onClick(kIniFolderButton, &CMyFormView::OnChooseIniFolder);
    onClick(kResetAllButton, &CMyFormView::OnResetAllClicked);
}

void CMyFormView::OnCreate()
{
    m_strIcon = g_strIconPath;
    m_strIni = g_strIniPath;
    m_strBgPic = g_strWallpaper;
}

void CMyFormView::OnInitialUpdate() { UpdateData(false); }

QWidget* CMyFormView::GetDlgItem(int nID) const
{
    return m_pForm->findChild<QWidget*>(QString::number(nID));
}

void CMyFormView::UpdateData(bool bSaveAndValidate)
{
    const std::pair<int, std::string*> bindings[] = {
        {kIconPathBox, &m_strIcon}, {kIniPathBox, &m_strIni}, {kWallpaperBox, &m_strBgPic}};
    for (const auto& [nID, member] : bindings) {
        if (bSaveAndValidate)
            *member = static_cast<QLineEdit*>(GetDlgItem(nID))->text().toStdString();
        else
            ShowInBox(nID, *member);
    }
}

void CMyFormView::ShowInBox(int nID, const std::string& text)
{
    auto* box = static_cast<QLineEdit*>(GetDlgItem(nID));
    box->setText(QString::fromStdString(text));
    box->setToolTip(AbsolutePath(text));
    // The start of a long path is the part that tells folders apart.
    box->setCursorPosition(0);
}

void CMyFormView::OnChooseIconFolder() { ChooseFolder(tr("图标路径"), kIconPathBox, m_strIcon, g_strIconPath); }

void CMyFormView::OnChooseIniFolder() { ChooseFolder(tr("ini文件路径"), kIniPathBox, m_strIni, g_strIniPath); }

void CMyFormView::ChooseFolder(const QString& title, int nBox, std::string& strMember, std::string& strGlobal)
{
    // The browser opens at the folder in use, or at the working folder when that is gone.
    const QString inUse = AbsolutePath(strMember);
    const QString start = QFileInfo(inUse).isDir() ? inUse : QDir::toNativeSeparators(QDir::currentPath());
    const std::optional<std::string> folder = m_browseForFolder(this, title.toStdString(), start.toStdString());
    if (!folder)
        return;
    // The whole path is kept: a cut path would name another folder.
    strMember = *folder + NativeSeparator();
    ShowInBox(nBox, strMember);
    strGlobal = strMember;
    SaveChoice();
    emit FoldersChanged();
    RepaintPreview();
}

void CMyFormView::OnResetAllClicked()
{
    if (m_confirmReset(this))
        OnResetAll();
}

void CMyFormView::OnResetAll()
{
    m_strBgPic = kWallpaperSetting.defaultValue;
    m_strIcon = kIconPathSetting.defaultValue;
    m_strIni = kIniPathSetting.defaultValue;
    UpdateData(false);
    g_strIniPath = m_strIni;
    g_strIconPath = m_strIcon;
    g_strWallpaper = m_strBgPic;
    SaveChoice();
    emit FoldersChanged();
    RepaintPreview();
}

void CMyFormView::SaveChoice()
{
    // At once rather than only at exit: a crash or a power cut must not undo a choice. A
    // failed write changes nothing here; the exit save tries again.
    WritePathSettings(g_strIconPath, g_strIniPath, g_strWallpaper);
}

void CMyFormView::RepaintPreview()
{
    // The preview is the splitter's second pane.
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter || splitter->count() < 2)
        return;
    if (auto* preview = dynamic_cast<ViewHost*>(splitter->widget(1)))
        preview->Invalidate(true);
}
