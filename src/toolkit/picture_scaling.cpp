#include "toolkit/picture_scaling.h"

#include <QPainter>

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace tk {

namespace {

// Fewer rows than Qt's raster engine shares out among its threads.
constexpr int kQtBandRows = 64;

struct PixmanUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// 32-bit pixels as pixman sees them; its a8r8g8b8 is QImage's (A)RGB32 in
// memory. The alpha of an RGB32 picture is 0xFF, and so is every blend of it.
PixmanImage Wrap(const QImage& image)
{
    return PixmanImage(pixman_image_create_bits(
        PIXMAN_a8r8g8b8, image.width(), image.height(),
        const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(image.constBits())),
        static_cast<int>(image.bytesPerLine())));
}

// A photograph decodes to RGB32: pixman scales it with its vector code,
// several times faster than Qt's raster engine.
bool ScaleWithPixman(const QImage& picture, QImage& shown, int top, int bottom)
{
    // The picture is only read (pixman takes a non-const pointer to it).
    const PixmanImage source = Wrap(picture);
    const PixmanImage target(pixman_image_create_bits(PIXMAN_a8r8g8b8, shown.width(), shown.height(),
                                                      reinterpret_cast<std::uint32_t*>(shown.bits()),
                                                      static_cast<int>(shown.bytesPerLine())));
    if (!source || !target)
        return false;
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_int_to_fixed(picture.width()) / shown.width(),
                                pixman_int_to_fixed(picture.height()) / shown.height());
    pixman_image_set_transform(source.get(), &scale);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples past an edge take the edge's pixels, as Qt's smooth drawing does.
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, target.get(), 0, top, 0, 0, 0, top,
                             shown.width(), bottom - top);
    return true;
}

void ScaleWithQt(const QImage& picture, QImage& shown, int top, int bottom)
{
    QPainter painter(&shown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawScaledInBands(painter, shown.rect(), picture, top, bottom);
}

} // namespace

void DrawScaledInBands(QPainter& painter, const QRect& target, const QImage& picture, int top, int bottom)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int band = top; band < bottom; band += kQtBandRows) {
        painter.setClipRect(QRect(target.left(), band, target.width(), std::min(kQtBandRows, bottom - band)));
        painter.drawImage(target, picture);
    }
}

void ScaleRows(const QImage& picture, QImage& shown, int top, int bottom)
{
    top = std::max(top, 0);
    bottom = std::min(bottom, shown.height());
    if (top >= bottom || picture.isNull() || shown.isNull())
        return;
    if (picture.format() == QImage::Format_RGB32 && ScaleWithPixman(picture, shown, top, bottom))
        return;
    ScaleWithQt(picture, shown, top, bottom);
}

int PictureRowsRead(int row, int pictureHeight, int shownHeight)
{
    // A row blends the two picture rows around its centre, which lies at
    // (row + 0.5) * pictureHeight / shownHeight - 0.5; one more row allows
    // for the rounding of the fixed-point steps.
    const long long centre = (2LL * row + 1) * pictureHeight / (2LL * shownHeight);
    return static_cast<int>(std::min<long long>(centre + 3, pictureHeight));
}

} // namespace tk
