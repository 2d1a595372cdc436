#pragma once

class QIcon;

// The 16 x 15 picture of a toolbar command, drawn; an empty icon for other commands.
QIcon ToolbarIcon(int nID);
