// Fuzz target: the JPEG picture loader (RESDATFILE::LoadJpgEntry) on any
// entry bytes.
//
// The input is the one entry of an otherwise well-formed archive. For every
// input the loader either gives 1 and a picture no larger than the header
// says, or throws PictureError; in both cases the target was first emptied,
// and after a failure it holds no picture. Loading the same entry a second
// time, into the memory of the first picture, gives the same pixels.
#include "resources/archive.h"
#include "support/fuzz_support.h"
#include "support/picture_holder.h"

// libjpeg's header needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

namespace sentara::fuzz {
namespace {

// Pictures whose header claims more pixels than this are not decoded here:
// refusing giant pictures is the loader's job and has its own tests, and
// decoding tens of megapixels of made-up data only slows the run down.
constexpr long long kLargestFuzzedPixels = 16'000'000;

struct Header {
    bool ok = false;
    int width = 0, height = 0;
};

struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// The size libjpeg's own header reader finds; not ok when it refuses the
// header. (TurboJPEG's header call also refuses sampling layouts it cannot
// name, which the loader decodes.)
Header HeaderOf(std::span<const std::uint8_t> bytes)
{
    Header header;
    if (bytes.empty())
        return header;
    jpeg_decompress_struct info{};
    ErrorJump errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOnError;
    errors.manager.emit_message = IgnoreMessage;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        header = {true, int(info.image_width), int(info.image_height)};
    }
    jpeg_destroy_decompress(&info);
    return header;
}

// Loads entry 0; the picture on success, a null image after PictureError.
QImage Load(RESDATFILE& archive, PictureHolder& holder)
{
    const int before = holder.handed();
    try {
        FUZZ_CHECK(archive.LoadJpgEntry(0, holder) == 1);
        FUZZ_CHECK(holder.handed() == before + 2 && !holder.picture().isNull());
    } catch (const PictureError&) {
        FUZZ_CHECK(holder.handed() == before + 1 && holder.picture().isNull());
    }
    return holder.picture();
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    QuietPlatform();
    const std::span<const std::uint8_t> input(data, size);
    const Header header = HeaderOf(input);
    if (header.ok && (long long)header.width * header.height > kLargestFuzzedPixels)
        return -1;  // not added to the corpus

    RESDATFILE archive(OneEntryArchive("picture.jpg", input));
    PictureHolder holder;
    const QImage first = Load(archive, holder).copy();
    if (!first.isNull()) {
        FUZZ_CHECK(header.ok);
        FUZZ_CHECK(first.width() <= header.width && first.height() <= header.height);
    }
    holder.Drop();
    const QImage second = Load(archive, holder);
    FUZZ_CHECK(second == first);
    return 0;
}
