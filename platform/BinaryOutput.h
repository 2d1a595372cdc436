#pragma once

// Puts standard output in binary mode, so what the tools print has the same bytes on
// every platform (a Windows text stream would turn each '\n' into "\r\n").
void UseBinaryStandardOutput();
