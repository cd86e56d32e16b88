/*
 * Turns image files, words and emoji into the square JPEGs a pack stores. Each source ends in
 * StoredPicture, which crops, scales to one size, paints on white and encodes, so photos and drawn
 * cards share one format. Failures to read or encode leave as PictureImportError, the Polish
 * message apart from the library's own words.
 */
#include "picture_import.h"

#include "pictures.h"
#include "platform/text.h"
#include "resources/picture_decoding.h"

#include <QImageReader>
#include <QPainter>

namespace sentara::editor {

QImage ReadImageFile(const std::filesystem::path& file)
{
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAutoTransform(true);
    // Phone photos run to 50 megapixels and more; Qt's default limit of
    // 256 MiB refuses some of them although they fit easily.
    QImageReader::setAllocationLimit(1024);
    // A bitmap may leave pixels out; they are colour 0, not what the memory held.
    QImage image = ReadIntoBlank(reader);
    if (image.isNull())
        throw PictureImportError("Nie można odczytać obrazka " + file.string()
                                     + ": to nie jest obraz w znanym formacie albo plik jest uszkodzony.",
                                 reader.errorString().toStdString());
    return image;
}

QRect CentredSquare(const QSize& image)
{
    // A 4000 x 3000 photo gives a side of 3000 at x = 500, y = 0.
    const int side = std::min(image.width(), image.height());
    return QRect((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

std::vector<std::uint8_t> StoredPicture(const QImage& image, const std::optional<QRect>& square)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw PictureImportError("Obrazek jest pusty.");
    // The square may reach outside the image: 300 x 300 at (-100, 0) is clipped to 200 x 300, then
    // becomes 200 x 200 from the same top left corner. One wholly outside falls back to the
    // centred square.
    QRect crop = square.value_or(CentredSquare(image.size())).intersected(image.rect());
    if (crop.isEmpty())
        crop = CentredSquare(image.size());
    const int side = std::min(crop.width(), crop.height());
    crop.setSize(QSize(side, side));
    QImage picture(pack::kPictureSide, pack::kPictureSide, QImage::Format_RGB32);
    // JPEG has no transparency and a new QImage holds undefined pixels, so the ground is painted
    // first.
    picture.fill(Qt::white);
    {
        // The block ends the painter before the picture is encoded.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, pack::kPictureSide, pack::kPictureSide),
                          image.copy(crop).scaled(pack::kPictureSide, pack::kPictureSide, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation));
    }
    try {
        return pack::EncodeJpeg(picture);
    } catch (const std::runtime_error& error) {
        throw PictureImportError("Nie można zapisać obrazka jako JPEG.", error.what());
    }
}

std::vector<std::uint8_t> WordCard(const std::string& utf8Word)
{
    return StoredPicture(pack::DrawWordCard(QString::fromStdString(utf8Word)));
}

std::vector<std::uint8_t> EmojiCard(const std::string& utf8Emoji, const std::string& utf8Name)
{
    const QString emoji = QString::fromStdString(utf8Emoji).trimmed();
    if (emoji.isEmpty() || !pack::EmojiAvailable(emoji))
        throw PictureImportError("Czcionka emoji nie ma znaku \"" + utf8Emoji + "\".");
    return StoredPicture(pack::DrawEmojiPicture(emoji, QString::fromStdString(utf8Name)));
}

std::string PictureEntryName(const std::string& utf8Picture)
{
    return "fot\\" + Utf8ToCp1250(utf8Picture) + ".jpg";
}

} // namespace sentara::editor
