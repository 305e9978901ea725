/*
 * Pins how numbers are taken from text. A text_reader consumes its input from the front and leaves
 * the rest for the next call, while the list readers fill an array and return a count. The two
 * differ in bases, in whether they stop at a line end and in what they do with junk, so one cannot
 * simply replace the other.
 */
#include "base/number_readers.h"

#include <gmock/gmock.h>

#include <climits>

namespace zv {
namespace {

using testing::ElementsAre;

TEST(TextReader, ReadsIntegersInCBasesAndSaturates) {
    // The prefix picks the base: "010" is octal 8, and "09" ends after the 0 since 9 is no octal
    // digit. A failed read consumes nothing, not even the blank before it.
    const struct {
        const char* text;
        std::optional<int> value;
        const char* rest;
    } cases[] = {
        {" 12;", 12, ";"},
        {"010", 8, ""},
        {"-0x10", -16, ""},
        {"+7.5", 7, ".5"},
        {"09", 0, "9"},
        {"0xg", 0, "xg"},
        {"99999999999", INT_MAX, ""},
        {"-2147483649", INT_MIN, ""},
        {" x", {}, " x"},
        {"--1", {}, "--1"},
        {"", {}, ""},
    };
    for (const auto& expected : cases) {
        text_reader reader(expected.text);
        EXPECT_EQ(reader.next_int(), expected.value) << expected.text;
        EXPECT_EQ(reader.rest(), expected.rest) << expected.text;
    }
    // This reader is decimal, so a leading zero changes nothing.
    EXPECT_EQ(int_or_zero("010"), 10);
}

TEST(TextReader, ReadsFiniteNumbersOnly) {
    // A number too small becomes 0, but one too large is refused because it would be infinite.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"-1.5e1x", -15}, {"+.25", 0.25f}, {"1e-60", 0}, {"1e60", {}},
        {"nan", {}},      {"-inf", {}},    {".", {}},    {"+-1", {}},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(text_reader(text).next_float(), value) << text;
    }
}

TEST(TextReader, ScanCountsTheFieldsItStoredAndLeavesTheOthers) {
    int id = 0;
    fixed_string<4> word;
    vec3 position{9, 9, 9};
    text_reader reader("7 ; abcdef 1 2 end of line\r\nmore");
    // The literal ";" must match but is not counted. The word is consumed whole though only three
    // characters fit, and the position, one number short, is left alone and its text given back.
    EXPECT_EQ(reader.scan(id, ";", word, position), 2);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(word, "abc");
    EXPECT_EQ(position, (vec3{9, 9, 9}));
    EXPECT_EQ(reader.rest_of_line(), "1 2 end of line");
    EXPECT_EQ(reader.next_word(2), "mo");
    EXPECT_FALSE(text_reader("7 : a").scan_all(id, ";"));
}

TEST(TextReader, ATokenIsTakenWholeOrNotAtAll) {
    text_reader reader("  0x10,junk  abc");
    EXPECT_EQ(next_int_token(reader), 16);
    // The failed token is still consumed, so the next read starts at "abc".
    EXPECT_EQ(next_float_token(reader), std::nullopt);
    EXPECT_EQ(reader.rest(), "abc");
}

TEST(ListReaders, StopAtTheLineEndAndFillWithZerosAfterJunk) {
    std::array values{9, 9, 9, 9};
    EXPECT_EQ(parse_int_list("1 010 \n3", values), 2);
    EXPECT_THAT(values, ElementsAre(1, 10, 9, 9));
    // From the junk on the rest becomes zeros, the 4 included, and the count is that of the whole
    // array.
    EXPECT_EQ(parse_int_list("1 2 x 4", values), 4);
    EXPECT_THAT(values, ElementsAre(1, 2, 0, 0));
    EXPECT_EQ(parse_int_pairs("1 2 3", values), 1);
    EXPECT_EQ(parse_int_pairs("1 2 x 4", values), 1) << "the zeros make no pair";
    EXPECT_THAT(values, ElementsAre(1, 2, 0, 0));

    std::array<float, 2> floats{};
    EXPECT_EQ(parse_float_list("0.5\r\n2", floats), 1);
    std::array doubles{9.0, 9.0};
    EXPECT_EQ(parse_double_list("0.5 x", doubles), 2);
    // This reader crosses line ends and returns the text it did not need.
    EXPECT_EQ(parse_doubles("1\n2 rest", doubles), " rest");
    EXPECT_THAT(doubles, ElementsAre(1, 2));

    std::array<dvec3, 3> points{};
    // A vector begun by the fourth number counts too, with zeros for its missing parts.
    EXPECT_EQ(parse_vec3_list("1 2 3 4", points), 2);
    EXPECT_THAT(points, ElementsAre(dvec3{1, 2, 3}, dvec3{4, 0, 0}, dvec3{}));
}

TEST(ListReaders, MillionthsFillWholeElementsInOrder) {
    std::array<int, 13> values{};
    for (int i = 0; i < 13; ++i) {
        values[i] = i * 1'000'000;
    }
    std::array<dquat, 4> rotations;
    // Three quaternions use 12 of the 13 values, and the one left over fills none.
    EXPECT_EQ(fixed6_to_quats(values, rotations), 3);
    EXPECT_DOUBLE_EQ(rotations[2].z, 11);
    std::array<dvec3, 1> points;
    EXPECT_EQ(fixed6_to_vec3s(values, points), 1);

    const fixed6_body_state state = fixed6_to_body_state(values);
    // The rotation starts at value 3 with w first, and the linear velocity takes the last three
    // values.
    EXPECT_DOUBLE_EQ(state.rotation.w, 3);
    EXPECT_DOUBLE_EQ(state.linear_velocity.z, 12);
}

} // namespace
} // namespace zv
