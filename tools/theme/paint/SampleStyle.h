#pragma once

#include "PictureTable.h"

#include <QImage>

// The bundled sample theme: one coherent handset look for every picture of the table.
QImage PaintSamplePicture(const PictureId& picture);
QImage PaintSampleProgramPicture(const ProgramPicture& picture);
