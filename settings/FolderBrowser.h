#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

// Asks the user for a file-system folder. Gives the folder's path in the
// platform's own form, without a trailing separator unless it is a root, or
// nothing when the user cancels.
using FolderBrowser = std::function<std::optional<std::string>(QWidget* owner, const std::string& title,
                                                                 const std::string& startFolder)>;

// The system's folder dialog, opened at startFolder.
std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title, const std::string& startFolder);
