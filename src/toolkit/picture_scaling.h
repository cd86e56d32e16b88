// Smooth scaling of a picture into a copy of the size it is shown at, a few
// rows at a time, so a picture can be scaled while it is being decoded.
#pragma once

#include <QImage>

class QPainter;
class QRect;

namespace tk {

// Draws rows `top` to `bottom` (excluded) of `shown`, the whole of which is
// `picture` smoothly (bilinearly) scaled. `shown` is RGB32; `picture` has no
// alpha channel. A row is the same whatever bands the rows are drawn in.
void ScaleRows(const QImage& picture, QImage& shown, int top, int bottom);

// Draws `picture` smoothly scaled into `target`, only its rows `top` to
// `bottom` (excluded), in bands each the whole picture clipped to the band:
// the pixels are the same as in one draw, but Qt's raster engine does a band
// on this thread instead of handing pieces of a large one to its worker
// threads and waiting for them, which on a busy machine costs more than it
// saves.
void DrawScaledInBands(QPainter& painter, const QRect& target, const QImage& picture, int top, int bottom);

// How many rows from the top of a picture `pictureHeight` high row `row` of
// its copy scaled to `shownHeight` rows reads.
int PictureRowsRead(int row, int pictureHeight, int shownHeight);

} // namespace tk
