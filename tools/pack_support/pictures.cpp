/*
 * Draws square pictures in memory with QPainter and packs them as JPEG. Both drawing functions
 * first fill the whole image with a colour picked by hashing the name, then centre an emoji or a
 * word on it. EmojiAvailable builds its font the same way as the emoji drawing does, so it tests
 * the family that will be drawn with.
 */
#include "pictures.h"

#include <turbojpeg.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <stdexcept>

namespace sentara::pack {

namespace {

bool IsJoinerOrSelector(char32_t c)
{
    // The zero-width joiner, variation selectors and skin tones link or change the characters
    // beside them, so a missing glyph for one of them does not count.
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF);
}

QFont EmojiFont(int pixelSize)
{
    QFont font(kEmojiFamily);
    font.setPixelSize(pixelSize);
    // Without merging, Qt takes no glyph from another font, so a missing emoji stays missing
    // instead of appearing in another style.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void FillBackground(QPainter& painter, const QString& name, int side)
{
    painter.fillRect(0, 0, side, side, BackgroundFor(name));
}

} // namespace

bool EmojiAvailable(const QString& emoji)
{
    if (emoji.isEmpty() || !QFontDatabase::families().contains(kEmojiFamily))
        return false;
    const QFontMetricsF metrics(EmojiFont(64));
    for (char32_t c : emoji.toUcs4()) {
        if (!IsJoinerOrSelector(c) && !metrics.inFontUcs4(c))
            return false;
    }
    return true;
}

QColor BackgroundFor(const QString& name)
{
    static const std::array<QColor, 6> tones = {
        QColor(0xFD, 0xF3, 0xD8),  // cream
        QColor(0xE3, 0xF1, 0xFB),  // sky
        QColor(0xE6, 0xF4, 0xE1),  // mint
        QColor(0xFB, 0xE7, 0xEC),  // rose
        QColor(0xEE, 0xE8, 0xF8),  // lilac
        QColor(0xF2, 0xEF, 0xE9),  // stone
    };
    // The tone hangs on the order and number of entries: a hash of 14 gives 14 % 6 = 2, mint.
    // Changing the list recolours pictures.
    return tones[qHash(name) % tones.size()];
}

QImage DrawEmojiPicture(const QString& emoji, const QString& name, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    FillBackground(painter, name, side);
    // A soft disc behind the emoji gives it a place to stand.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QRectF(side * 0.1, side * 0.1, side * 0.8, side * 0.8));
    painter.setFont(EmojiFont(side * 60 / 100));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, emoji);
    return image;
}

QImage DrawWordCard(const QString& word, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    FillBackground(painter, word, side);
    const QRectF card(side * 0.08, side * 0.22, side * 0.84, side * 0.56);
    painter.setPen(QPen(QColor(0x9A, 0xA5, 0xB1), side / 128.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, side * 0.05, side * 0.05);

    QFont font(kTextFamily);
    font.setBold(true);
    const QRectF room = card.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05);
    // Sizes fall by 2 until the wrapped word fits: for side 512 from 102 down to 10. The width is
    // checked too, since wrapping does not split a long word. If none fits, 8 is used and the word
    // may overrun.
    int pixels = side / 5;
    for (; pixels > 8; pixels -= 2) {
        font.setPixelSize(pixels);
        const QRectF needed = QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, word);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(QColor(0x26, 0x32, 0x38));
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, word);
    return image;
}

std::vector<std::uint8_t> EncodeJpeg(const QImage& image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (!handle)
        throw std::runtime_error("cannot start the JPEG encoder");
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // QImage pads rows to a multiple of 4 bytes, so the real row length is passed: 510 pixels take
    // 1530 bytes, but the row holds 1532.
    const int result = tjCompress2(handle, rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                                   rgb.height(), TJPF_RGB, &jpeg, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    // The message is copied before tjDestroy, as it belongs to the handle; the throw below waits
    // until buffer and handle are freed.
    std::string message = result != 0 ? tjGetErrorStr2(handle) : "";
    std::vector<std::uint8_t> bytes;
    if (result == 0)
        bytes.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    if (result != 0)
        throw std::runtime_error("JPEG encoding failed: " + message);
    return bytes;
}

} // namespace sentara::pack
