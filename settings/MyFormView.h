#pragma once

#include "FolderBrowser.h"

#include <QScrollArea>

#include <functional>
#include <string>

// The command pane: the three theme paths in read-only boxes, the folder
// choosers and the reset, laid out from form template 134.
class CMyFormView final : public QScrollArea {
    Q_OBJECT

public:
    explicit CMyFormView(QWidget* parent = nullptr);

    // After the frame is complete: the members are shown in the boxes.
    void OnInitialUpdate();

    // The control with template id nID, or null.
    QWidget* GetDlgItem(int nID) const;
    // Exchanges the members with their boxes: into the members when bSaveAndValidate.
    void UpdateData(bool bSaveAndValidate);

    // Tests put a scripted browser here; the system's dialog is the default.
    void SetFolderBrowser(FolderBrowser browser) { m_browseForFolder = std::move(browser); }
    // Asked before "复位所有" acts; tests answer in place of the user.
    using Confirmation = std::function<bool(QWidget* owner)>;
    void SetResetConfirmation(Confirmation confirm) { m_confirmReset = std::move(confirm); }

    void OnChooseIconFolder();
    void OnChooseIniFolder();
    // The reset itself; the button asks first.
    void OnResetAll();

    std::string m_strIcon;
    std::string m_strIni;
    std::string m_strBgPic;

signals:
    // A folder was chosen or the paths were reset: the preview lays the theme out anew.
    void FoldersChanged();

private:
    void OnCreate();
    void CreateControls();
    void OnResetAllClicked();
    void ChooseFolder(const QString& title, int nBox, std::string& strMember, std::string& strGlobal);
    void ShowInBox(int nID, const std::string& text);
    void SaveChoice();
    void RepaintPreview();

    QWidget* m_pForm = nullptr;
    FolderBrowser m_browseForFolder = BrowseForFolder;
    Confirmation m_confirmReset;
};
