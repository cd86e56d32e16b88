// Task pictures for the pack: any image file the therapist has (a photo from
// a phone, a PNG, a scan) cut to a square and stored as a 512 x 512 JPEG by
// TurboJPEG, or a card drawn like the sample pack's, with the word or an
// emoji. Drawing needs a QGuiApplication (fonts come from the platform).
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sentara::editor {

// A picture that cannot be read or made; the message is Polish, the
// decoder's or encoder's own words (English) are kept in detail().
class PictureImportError : public std::runtime_error {
public:
    explicit PictureImportError(const std::string& polish, std::string detail = {})
        : std::runtime_error(polish), detail_(std::move(detail))
    {
    }
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

// The image of a file, turned upright as the camera's orientation tag says.
// Throws PictureImportError naming the file and Qt's reason.
QImage ReadImageFile(const std::filesystem::path& file);

// The largest square centred in `image`: the crop offered first.
QRect CentredSquare(const QSize& image);

// `square` of `image` (clipped to it and made square), scaled smoothly to
// 512 x 512, on white where the image is transparent, as JPEG.
std::vector<std::uint8_t> StoredPicture(const QImage& image, const std::optional<QRect>& square = std::nullopt);

// A card with the word, or an emoji on the name's soft background, as JPEG.
// Throws PictureImportError when the emoji font lacks the emoji.
std::vector<std::uint8_t> WordCard(const std::string& utf8Word);
std::vector<std::uint8_t> EmojiCard(const std::string& utf8Emoji, const std::string& utf8Name);

// The archive name of an item's picture, "fot\<name>.jpg" (CP1250).
std::string PictureEntryName(const std::string& utf8Picture);

} // namespace sentara::editor
