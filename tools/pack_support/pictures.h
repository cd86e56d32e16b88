// The task pictures of the sample pack: an emoji drawn large on a soft
// background, or, for a noun no emoji shows well, a card with the word.
//
// Drawing needs a QGuiApplication (the fonts come from the platform's font
// database); the offscreen platform serves.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace sentara::pack {

inline constexpr int kPictureSide = 512;

// The family the emoji are drawn with (Debian package fonts-noto-color-emoji).
inline constexpr const char* kEmojiFamily = "Noto Color Emoji";
// The family of word cards and the loudspeaker's lettering (fonts-liberation2).
inline constexpr const char* kTextFamily = "Liberation Sans";

// True when the emoji font is installed and has a glyph for every character
// of `emoji` (joiners and variation selectors aside).
bool EmojiAvailable(const QString& emoji);

// The soft background colour a picture name gets: one of a few pastel tones,
// always the same for the same name.
QColor BackgroundFor(const QString& name);

// `emoji` centred on the background of `name`, side x side pixels.
QImage DrawEmojiPicture(const QString& emoji, const QString& name, int side = kPictureSide);

// A white card with `word` in dark letters, as large as fits, on the
// background of the word.
QImage DrawWordCard(const QString& word, int side = kPictureSide);

// Baseline JPEG of the image (converted to RGB), by TurboJPEG. Throws
// std::runtime_error with the encoder's message on failure.
std::vector<std::uint8_t> EncodeJpeg(const QImage& image, int quality = 90);

} // namespace sentara::pack
