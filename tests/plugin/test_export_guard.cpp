// The boundary of the exports: an error thrown inside becomes a message box
// and the failure value, and the clean-up after it runs; nothing escapes.
#include "plugin/export_guard.h"
#include "plugin/module_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace sentara {
namespace {

// Has no base class, so a handler for std::exception does not catch it.
struct NotAnError {};

TEST(ExportGuard, ResultOfABodyThatSucceeds)
{
    tk::ScopedMessageRecorder messages;
    bool cleaned = false;
    // The clean-up belongs to the failure path: here the body's own 0 comes back and the flag
    // stays false.
    EXPECT_EQ(Guarded([] { return 0; }, -1, tk::TMsgIcon::Error, [&] { cleaned = true; }), 0);
    EXPECT_FALSE(cleaned);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(ExportGuard, AnErrorIsShownCleanedUpAndTurnedIntoTheFailureValue)
{
    struct Case {
        const char* what;
        void (*raise)();
        const char* shown;
    };
    // NotAnError carries no text, so its box is expected with an empty message.
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("Brak pliku"); }, "Brak pliku"},
        {"anything else", [] { throw NotAnError{}; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, because exactly one message is expected below.
        tk::ScopedMessageRecorder messages;
        int cleanups = 0;
        const int result = Guarded([&] { c.raise(); return 0; }, -1, tk::TMsgIcon::Error, [&] { ++cleanups; });
        EXPECT_EQ(result, -1);
        EXPECT_EQ(cleanups, 1);
        // Stops the test here on a wrong count, since the next lines read element 0.
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.shown);
        EXPECT_EQ(messages.Messages()[0].icon, tk::TMsgIcon::Error);
    }
}

TEST(ExportGuard, AFailingCleanUpDoesNotEscapeEither)
{
    tk::ScopedMessageRecorder messages;
    // The body only throws, so its return type must be written out; it would otherwise be deduced
    // as void.
    EXPECT_EQ(Guarded([]() -> int { throw std::runtime_error("x"); }, -1, tk::TMsgIcon::None,
                      [] { throw std::logic_error("y"); }),
              -1);
    // Two errors were thrown but one message is recorded: the failed clean-up adds none.
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST(ModuleDescription, EachFieldHoldsItsTextThenOnlyZeros)
{
    const SCRIPT_INIT& info = ModuleDescription();
    static_assert(sizeof info == 160);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&info);
    struct Field {
        std::size_t offset, size;
        const char* text;
    };
    // Each offset is the end of the field before: 0 + 50 = 50, 50 + 80 = 130, and 130 + 30 = 160
    // is the whole record, so no byte goes unchecked.
    for (const Field& f : {Field{0, 50, "Ekspresja"}, Field{50, 80, "Talvero"}, Field{130, 30, "Sentara"}}) {
        SCOPED_TRACE(f.text);
        const std::size_t length = std::strlen(f.text);
        EXPECT_EQ(std::memcmp(bytes + f.offset, f.text, length), 0);
        // For "Talvero" the text fills bytes 50 to 56, and 57 to 129 must be zero.
        for (std::size_t i = f.offset + length; i < f.offset + f.size; ++i)
            EXPECT_EQ(bytes[i], 0) << "byte " << i;
    }
}

} // namespace
} // namespace sentara
