#include "MyFormView.h"

#include "DialogUnits.h"
#include "Paths.h"
#include "Public.h"
#include "ViewHost.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

#include <limits>

namespace {

enum class ControlKind { GroupBox, PushButton, DefaultPushButton, ReadOnlyEdit };
enum class ControlState { Normal, Disabled, Hidden };

constexpr int kNoId = -1;
constexpr int kIconPathBox = 1000;
constexpr int kIniPathBox = 1001;
constexpr int kWallpaperButton = 1002;
constexpr int kWallpaperBox = 1003;
constexpr int kResetAllButton = 1004;
constexpr int kIconFolderButton = 1005;
constexpr int kIniFolderButton = 1006;

struct FormControl {
    int nID;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;  // dialog units
    ControlState state;
};

// Form template 134.
constexpr FormControl kFormTemplate[] = {
    {kNoId, ControlKind::GroupBox, "图标路径", 7, 22, 103, 41, ControlState::Normal},
    {kIconFolderButton, ControlKind::PushButton, "图标路径", 52, 28, 32, 13, ControlState::Normal},
    {kIconPathBox, ControlKind::ReadOnlyEdit, "", 7, 45, 98, 13, ControlState::Normal},
    {kNoId, ControlKind::GroupBox, "ini路径", 7, 63, 103, 45, ControlState::Normal},
    {kIniFolderButton, ControlKind::PushButton, "ini路径", 52, 71, 32, 13, ControlState::Normal},
    {kIniPathBox, ControlKind::ReadOnlyEdit, "", 7, 88, 100, 13, ControlState::Normal},
    {kNoId, ControlKind::GroupBox, "桌面路径", 7, 111, 103, 45, ControlState::Normal},
    {kWallpaperButton, ControlKind::PushButton, "更改桌面壁纸", 53, 115, 50, 14, ControlState::Disabled},
    {kWallpaperBox, ControlKind::ReadOnlyEdit, "", 7, 136, 103, 14, ControlState::Normal},
    {kResetAllButton, ControlKind::PushButton, "复位所有", 7, 178, 38, 11, ControlState::Normal},
    {1007, ControlKind::PushButton, "Button1", 48, 209, 50, 14, ControlState::Hidden},
    {1, ControlKind::DefaultPushButton, "OK", 60, 280, 50, 14, ControlState::Hidden},
    {2, ControlKind::PushButton, "Cancel", 60, 302, 50, 14, ControlState::Hidden},
};

// The template's own margin around its controls.
constexpr int kTemplateMargin = 7;

QFont TemplateFont()
{
    QFont font(QStringLiteral("System"));
    font.setPointSize(10);
    return font;
}

QWidget* CreateControl(const FormControl& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::GroupBox:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        widget = button;
        break;
    }
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(true);
        // Paths are kept whole: Qt would cut a text at 32767 characters, and the
        // members are read back from the boxes.
        edit->setMaxLength(std::numeric_limits<int>::max());
        widget = edit;
        break;
    }
    }
    if (control.nID != kNoId)
        widget->setObjectName(QString::number(control.nID));
    widget->setEnabled(control.state != ControlState::Disabled);
    widget->setVisible(control.state != ControlState::Hidden);
    return widget;
}

} // namespace

CMyFormView::CMyFormView(QWidget* parent) : QScrollArea(parent)
{
    CreateControls();
    OnCreate();
}

void CMyFormView::CreateControls()
{
    m_pForm = new QWidget;
    m_pForm->setFont(TemplateFont());
    const DialogUnits units(m_pForm->font());
    QRect extent;
    for (const FormControl& control : kFormTemplate) {
        QWidget* widget = CreateControl(control, m_pForm);
        widget->setGeometry(units.Map(control.x, control.y, control.cx, control.cy));
        extent |= widget->geometry();
    }
    const QRect margin = units.Map(0, 0, kTemplateMargin, kTemplateMargin);
    m_pForm->setFixedSize(extent.right() + 1 + margin.width(), extent.bottom() + 1 + margin.height());
    setWidget(m_pForm);

    auto onClick = [this](int nID, void (CMyFormView::*handler)()) {
        connect(static_cast<QPushButton*>(GetDlgItem(nID)), &QPushButton::clicked, this, handler);
    };
    onClick(kIconFolderButton, &CMyFormView::OnChooseIconFolder);
    onClick(kIniFolderButton, &CMyFormView::OnChooseIniFolder);
    onClick(kResetAllButton, &CMyFormView::OnResetAll);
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
    return m_pForm->findChild<QWidget*>(QString::number(nID), Qt::FindDirectChildrenOnly);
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
    // The start of a long path is the part that tells folders apart.
    box->setCursorPosition(0);
}

void CMyFormView::OnChooseIconFolder() { ChooseFolder("图标路径", kIconPathBox, m_strIcon, g_strIconPath); }

void CMyFormView::OnChooseIniFolder() { ChooseFolder("ini文件路径", kIniPathBox, m_strIni, g_strIniPath); }

void CMyFormView::ChooseFolder(const char* title, int nBox, std::string& strMember, std::string& strGlobal)
{
    const std::optional<std::string> folder = m_browseForFolder(this, title);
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
