#include "TextMetrics.h"

#include "FontRealisation.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>

TextExtent MeasureSurfaceText(const std::string& text)
{
    // Measured on a picture, as the surfaces write on one.
    const QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(RealiseFont(DefaultSurfaceFont()), &device);
    return TextExtent{metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}
