#pragma once

class QImage;
class QString;

// Writes the picture as a PNG file, whole or not at all; the alpha channel is
// kept when the picture has one. False when nothing could be written.
bool WritePngFile(const QImage& picture, const QString& path);
