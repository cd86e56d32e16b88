// Fuzz target: the bitmap picture loader (RESDATFILE::LoadBitmapEntry) on
// any entry bytes.
//
// The input is the one entry of an otherwise well-formed archive. For every
// input the loader gives 1 and a picture, or 0 with the target left empty;
// it never throws. Loading the same entry again gives the same pixels.
#include "resources/archive.h"
#include "support/fuzz_support.h"
#include "support/picture_holder.h"

namespace sentara::fuzz {
namespace {

// Loads entry 0; the picture on success, a null image otherwise.
QImage Load(RESDATFILE& archive, PictureHolder& holder)
{
    const int before = holder.handed();
    const int result = archive.LoadBitmapEntry(0, holder);
    FUZZ_CHECK(result == 0 || result == 1);
    if (result == 1)
        FUZZ_CHECK(holder.handed() == before + 2 && !holder.picture().isNull());
    else
        FUZZ_CHECK(holder.handed() == before + 1 && holder.picture().isNull());
    return holder.picture();
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    QuietPlatform();
    RESDATFILE archive(OneEntryArchive("std\\picture.bmp", {data, size}));
    PictureHolder holder;
    const QImage first = Load(archive, holder).copy();
    holder.Drop();
    FUZZ_CHECK(Load(archive, holder) == first);
    return 0;
}
