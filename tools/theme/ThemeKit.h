#pragma once

#include <QString>

// Writes a complete working folder: the program's pictures and cfg.ini under cfg\, the sample
// theme under icons\ and ini\, and the placeholder set under default_icons\. Returns an empty
// string, or what could not be written.
QString WriteSampleFolder(const QString& folder);

// Writes a starter working folder: the program's pictures under cfg\, a placeholder for every
// picture under icons\ and under default_icons\, the two ini files at their defaults under
// ini\, and the list of pictures, pictures.txt.
QString WriteTemplateTheme(const QString& folder);
