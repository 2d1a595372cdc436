#pragma once

#include "DecodedPicture.h"

class QImage;

// The damage travels with the cached pixels as a text of the image.
void TagDamage(QImage& pixels, PictureDamage damage);
PictureDamage DamageOf(const QImage& pixels);
