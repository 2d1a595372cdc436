/*
 * Stores the damage of a decoded picture as a text inside the image and reads it back. Whole has
 * no name in the table, so it writes no text, and an image without a known text reads as Whole.
 */
#include "PictureDamageTag.h"

#include <QImage>

namespace {

const QString kKey = QStringLiteral("orvanta-damage");

struct DamageName {
    PictureDamage damage;
    const char* name;
};

constexpr DamageName kNames[] = {
    {PictureDamage::Partly, "partly"},
    {PictureDamage::Substituted, "substituted"},
};

} // namespace

void TagDamage(QImage& pixels, PictureDamage damage)
{
    for (const DamageName& entry : kNames)
        if (entry.damage == damage)
            pixels.setText(kKey, QString::fromLatin1(entry.name));
}

PictureDamage DamageOf(const QImage& pixels)
{
    const QString text = pixels.text(kKey);
    for (const DamageName& entry : kNames)
        if (text == QLatin1String(entry.name))
            return entry.damage;
    return PictureDamage::Whole;
}
