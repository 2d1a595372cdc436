#pragma once

#include <QString>

#include <span>

// A command as menu and toolbar show it.
struct CommandInfo {
    int nID;
    const char* caption;  // with its mnemonic; translated as "Commands"
};

struct PopupMenuInfo {
    const char* caption;
    std::span<const int> items;  // ID_SEPARATOR between groups
};

struct Accelerator {
    const char* keys;  // in QKeySequence's portable text
    int nID;
};

std::span<const CommandInfo> Commands();
std::span<const PopupMenuInfo> MenuPopups();
// The plain items after the popups.
std::span<const int> MenuBarItems();
std::span<const int> ToolBarButtons();
std::span<const Accelerator> Accelerators();
// The status bar's indicator panes after the message pane.
std::span<const int> Indicators();

// A text loaded by number; empty when there is none.
QString LoadString(int nID);
// A command's prompt: the status-bar text and the tooltip.
QString CommandPrompt(int nID);
QString CommandTip(int nID);
