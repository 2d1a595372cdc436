#pragma once

#include <functional>

class QIODevice;
class QString;

// Writes `path` whole or not at all: `fill` writes into a temporary file that
// replaces `path` only once every byte is on disk. On failure the old file
// stays as it was and `error`, when given, says why.
bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error = nullptr);
