/*
 * Feeds lines and binary blocks to the command parser and compares the calls it makes with a log.
 * A column maps command names to handlers, and a parse_state remembers, for one stream, which
 * command waits for a block.
 */
#include "game/files/parse_cmd.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using call_log = std::vector<std::string>;

// One call becomes `number|text|block size`, so `1||63` means number 1, no text and a block of 63
// values.
void log_call(call_log& calls, const cmd_args& args) {
    calls.push_back(std::to_string(args.n) + '|' + std::string(args.text) + '|' +
                    std::to_string(args.block.size()));
}

constexpr auto column = make_cmd_column<call_log>({{"JOINT", log_call}, {"P_POS", log_call}});

TEST(ParseCmd, DispatchesReportsOrIgnoresEachKindOfLine) {
    // `JOINT 1` has seven characters, so the padding brings the line to exactly the longest length
    // allowed. One more space, and the line is dropped without a call or a message.
    const std::string longest = "JOINT 1" + std::string(max_cmd_line_length - 7, ' ');
    const struct {
        // Fields left out of a case are empty, so a case with only a line expects silence. Numbers
        // follow C's prefixes: 010 is 8 and 0x10 is 16.
        std::string line;
        call_log calls;
        std::string message;
    } cases[] = {
        {"JOINT 0; 5 1;6 2\r\n", {"0| 5 1;6 2\r\n|0"}},
        {"JOINT 010", {"8||0"}},
        {"JOINT 0x10;", {"16||0"}},
        {longest, {"1||0"}},
        {longest + ' '},
        {"#JOINT 0;"},
        {"QAT 0;1 0 0 0"},
        {"joint 0;", {}, "parse_cmd no op found joint 0;\n"},
        {"JOINT ;5 1", {}, "parse_cmd wrong start JOINT ;5 1\n"},
    };
    for (const auto& each : cases) {
        call_log calls;
        parse_state state;
        testing::internal::CaptureStderr();
        parse_cmd(column, calls, each.line, state);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), each.message);
        EXPECT_EQ(calls, each.calls) << each.line;
    }
}

TEST(ParseCmd, GivesABlockOnlyToTheRowThatWaitsInTheSameStream) {
    const std::array<std::int32_t, 63> block{};
    call_log calls;
    parse_state waiting;
    parse_state other;
    parse_cmd(column, calls, "P_POS 1;", waiting);
    // P_ENV is a known command with no row in this column, so it draws no report, and the block
    // that follows it on its stream is dropped.
    parse_cmd(column, calls, "P_ENV 0;", other);
    parse_cmd_block(column, calls, block, other);
    EXPECT_THAT(calls, IsEmpty());

    parse_cmd_block(column, calls, block, waiting);
    // The first block uses up the wait, so the second one on the same stream reaches nobody.
    parse_cmd_block(column, calls, block, waiting);
    EXPECT_THAT(calls, ElementsAre("1||63"));
}

} // namespace
} // namespace zv
