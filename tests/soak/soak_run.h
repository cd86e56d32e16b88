// What both soak runs share: how many trainings to run, and the watch on
// the heap in use between an early training and the last.
#pragma once

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <cstdlib>

namespace sentara::testing {

// SENTARA_SOAK_TRAININGS, or 50 when it is unset or not a positive number.
inline int TrainingCount()
{
    const char* text = std::getenv("SENTARA_SOAK_TRAININGS");
    const int count = text != nullptr ? std::atoi(text) : 50;
    return count > 0 ? count : 50;
}

// Bytes of heap the program holds: small blocks and mapped large ones.
inline std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap in use after a reference training (once the caches have filled:
// the 200th of long runs, the middle one of short runs) and after the last.
class HeapWatch {
public:
    explicit HeapWatch(int count) : count_(count), reference_(count >= 400 ? 200 : count / 2) {}

    // Called after every training that ran whole.
    void After(int training)
    {
        if (training == reference_)
            atReference_ = HeapInUse();
        atEnd_ = HeapInUse();
    }

    // At most 5 MiB more after the last training than after the reference.
    // Under AddressSanitizer the allocator is the sanitizer's, which
    // mallinfo2 does not see; the leak checker watches memory there.
    void ExpectNoGrowth() const
    {
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_LE(atEnd_, atReference_ + (std::size_t(5) << 20))
            << "heap in use " << atReference_ << " bytes after " << reference_ << " trainings, " << atEnd_
            << " after " << count_;
#endif
    }

    int reference() const { return reference_; }
    std::size_t atReferenceKiB() const { return atReference_ / 1024; }
    std::size_t atEndKiB() const { return atEnd_ / 1024; }

private:
    int count_;
    int reference_;
    std::size_t atReference_ = 0;
    std::size_t atEnd_ = 0;
};

} // namespace sentara::testing
