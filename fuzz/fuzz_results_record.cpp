// Fuzz target: the host's copy of a results record
// (host::TrainingRecord::FromResults), above all its reading of the Props
// and Script texts the module hands over in CP1250.
//
// The input gives the record's numbers as raw bytes, then, cut at zero
// bytes, the Script and the Props text (an empty piece passes a null
// pointer). For every input every number is copied bit for bit, each text
// decodes to one character per byte up to its end as the module's own
// CP1250 table reads it, and the record's JSON holds the same texts.
#include "training_record.h"
#include "platform/text.h"
#include "support/fuzz_support.h"

#include <QJsonObject>

#include <cstring>

namespace sentara::fuzz {
namespace {

// The numeric part of the record, StartTime up to AvgReaction.
constexpr std::size_t kNumbersSize = offsetof(TRN_RESULTS, Script);

QString ModuleReading(const std::string& cp1250)
{
    return QString::fromStdString(Cp1250ToUtf8(cp1250));
}

template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckNumbers(const TRN_RESULTS& in, const host::TrainingRecord& out)
{
    FUZZ_CHECK(SameBits(in.StartTime, out.StartTime) && SameBits(in.WorkTime, out.WorkTime) &&
               SameBits(in.PauseTime, out.PauseTime) && SameBits(in.Percent, out.Percent));
    FUZZ_CHECK(in.HostArg1 == out.HostArg1 && in.HostArg2 == out.HostArg2 && in.LevelStart == out.LevelStart &&
               in.LevelStop == out.LevelStop && in.Correct == out.Correct && in.Incorrect == out.Incorrect &&
               in.Total == out.Total && in.TimeExp == out.TimeExp && in.Pauses == out.Pauses &&
               in.Replays == out.Replays && in.Corrections == out.Corrections);
    FUZZ_CHECK(SameBits(in.Score, out.Score) && SameBits(in.MinReaction, out.MinReaction) &&
               SameBits(in.MaxReaction, out.MaxReaction) && SameBits(in.AvgReaction, out.AvgReaction));
    FUZZ_CHECK(out.UsrBreak == (in.UsrBreak != 0));
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    TRN_RESULTS results{};
    const std::size_t numbers = std::min(size, kNumbersSize);
    if (numbers != 0)
        std::memcpy(&results, data, numbers);
    std::string_view rest = Text({data + numbers, size - numbers});
    if (!rest.empty()) {
        results.UsrBreak = (unsigned char)rest[0];
        rest.remove_prefix(1);
    }
    const std::vector<std::string_view> parts = SplitAtZero(rest, 3);
    if (!parts[2].empty())
        std::memcpy(&results.Percent, parts[2].data(), std::min(parts[2].size(), sizeof results.Percent));
    // Own copies, each ended by a zero byte, as the module keeps its texts.
    const std::string script(parts[0]), props(parts[1]);
    results.Script = script.empty() ? nullptr : script.c_str();
    results.Props = props.empty() ? nullptr : props.c_str();

    const host::TrainingRecord record = host::TrainingRecord::FromResults(results);
    CheckNumbers(results, record);
    FUZZ_CHECK(record.Script == ModuleReading(script) && record.Props == ModuleReading(props));
    FUZZ_CHECK(record.Props.size() == qsizetype(props.size()));
    const QJsonObject json = record.ToJson();
    FUZZ_CHECK(json.size() == 22);
    FUZZ_CHECK(json.value(QStringLiteral("Props")).toString() == record.Props &&
               json.value(QStringLiteral("Script")).toString() == record.Script);
    return 0;
}
