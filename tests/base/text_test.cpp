/*
 * Covers the text helpers: fixed-size strings, formatting, name and list splitting, URL encoding,
 * UTF-8 and UTF-16 conversion and MD5. Many of them have a size limit, and the cases show whether
 * it counts bytes or characters, whether it includes the terminator and that characters are not
 * cut in half. Malformed bytes are fed in on purpose to fix what each function makes of them.
 */
#include "base/fixed_string.h"
#include "base/format.h"
#include "base/math/md5.h"
#include "base/text/strings.h"
#include "base/text/utf16.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <thread>

namespace zv {
namespace {

using testing::ElementsAre;

TEST(FixedString, CutsWhatDoesNotFitAndTakesPartsOfItself) {
    // The size includes the terminator, so 4 leaves room for three characters and 1 for none.
    fixed_string<4> text = "abc";
    EXPECT_EQ(text, "abc");
    text = "uvwxyz";
    EXPECT_STREQ(text.c_str(), "uvw");
    // Source and target overlap here: "uvw" becomes "vw", and of "123" only the "1" still fits.
    text = text.view().substr(1);
    text += "123";
    EXPECT_EQ(text, "vw1");
    EXPECT_TRUE(fixed_string<1>("a").empty());
}

TEST(Format, AResultSurvivesOneMoreCallAndOtherThreads) {
    const char* first = tmp_sprintf("%i", 1);
    // Both calls in the other thread must leave this thread's buffers alone.
    std::jthread([] { tmp_sprintf("%s", tmp_sprintf("other")); }).join();
    // The earlier result is also an argument, so the new text has to go into another buffer.
    EXPECT_STREQ(tmp_sprintf("%s-%i", first, 2), "1-2");
    EXPECT_STREQ(first, "1");
}

TEST(Format, OnlyTheTemporaryBuffersHaveALimit) {
    EXPECT_EQ(std::string_view(tmp_sprintf("%40000i", 1)).size(), 31999u);
    EXPECT_EQ(string_printf("%40000i", 1).size(), 40000u);
}

TEST(Format, AnIntegerListKeepsWholeNumbersOnly) {
    const std::array values{1, -22, 333};
    EXPECT_EQ(format_int_list(values), "1 -22 333");
    // The list is exactly nine characters long and does not fit a limit of 9, so the last number
    // is dropped whole and not cut to "33".
    EXPECT_EQ(format_int_list(values, 9), "1 -22");
    EXPECT_EQ(format_int_list(values, 2), "");
}

TEST(Strings, EditsGiveTheExpectedText) {
    EXPECT_EQ(str_trim(" \ta b \r\n"), "a b");
    EXPECT_EQ(str_trim("   "), "");
    EXPECT_EQ(str_trim_quotes("\"\""), "");
    EXPECT_EQ(str_replace_all("a b  c", " ", "%20"), "a%20b%20%20c");
    EXPECT_EQ(str_replace_all("abc", "", "x"), "abc");
    // The width is where a line may end, not its maximum: "one two" has 7 characters, because the
    // break comes at the first blank after 6 are reached.
    EXPECT_EQ(str_word_wrap("one two three four five", 6), "one two\nthree four\nfive");
    // Only ASCII letters are raised.
    EXPECT_EQ(str_upper("zé[a]"), "Zé[A]");
    EXPECT_EQ(sanitize_nick("a b/c\\d;e_f"), "abcde_f");
    // One mark stands for a character, not a byte, and the result ends at 127 marks.
    EXPECT_EQ(mask_text("pé", '*'), "**");
    std::string letters;
    for (int n = 0; n < 130; ++n) {
        letters += "ж";
    }
    EXPECT_EQ(mask_text(letters, '*'), std::string(127, '*'));
    EXPECT_EQ(cut_tail("a.rpl", 4), "a");
    // Text shorter than the tail is returned unchanged.
    EXPECT_EQ(cut_tail("rpl", 4), "rpl");
}

// A tag may follow other text: for "x[AB]Uke" the split drops the "x", while stripping keeps it.
// With an empty tag or no name after it, the whole text is the name.
TEST(Strings, AClanTagNeedsBothATagAndAName) {
    const struct {
        const char *text, *clan, *name, *stripped;
    } cases[] = {
        {"[AB]Uke", "AB", "uke", "Uke"}, {"x[AB]Uke", "AB", "uke", "xUke"}, {"[]Uke", "", "[]uke", "[]Uke"},
        {"[AB]", "", "[ab]", "[AB]"},    {"]A[B", "", "]a[b", "]A[B"},      {"Uke", "", "uke", "Uke"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(split_clan_name_lower(expected.text).clan.view(), expected.clan);
        EXPECT_EQ(split_clan_name_lower(expected.text).name.view(), expected.name);
        EXPECT_EQ(strip_clan_tag(expected.text), expected.stripped);
    }
}

TEST(Strings, ANameListEndsWithAnEmptyRowWhenThereIsRoom) {
    std::array<name_string, 3> rows{"x", "y", "z"};
    // The count includes the empty row that ends the list.
    EXPECT_EQ(split_name_list("ann\tbob\n", rows), 3);
    EXPECT_THAT(rows, ElementsAre("ann", "bob", ""));
    // The count covers names that found no room, so it can exceed the number of rows and must not
    // be used as an index limit unchecked.
    EXPECT_EQ(split_name_list("a\tb\tc\td", rows), 4);
    EXPECT_THAT(rows, ElementsAre("a", "b", "c"));
    EXPECT_EQ(split_name_list("\n", rows), 0);
    EXPECT_TRUE(rows[0].empty());
}

TEST(Strings, FormValuesAreEscapedAsUtf8) {
    EXPECT_EQ(url_encode("a b&c=~'"), "a+b%26c%3d~'");
    EXPECT_EQ(url_encode("é"), "%c3%a9");
    // A byte that is not valid UTF-8 is read as a one-byte letter, here é, and then encoded as
    // UTF-8.
    EXPECT_EQ(url_encode("\xE9z"), "%c3%a9z");
    // The limit includes a terminator, which leaves three characters.
    EXPECT_EQ(url_encode("abcdef", 4), "abc");
}

TEST(Utf16, LenientDecodingNeverReadsPastItsInput) {
    EXPECT_EQ(utf8_to_utf16("aé€"), u"aé€");
    // The lenient decoder makes one unit of each character, so U+1F600 loses its upper bits
    // instead of becoming a surrogate pair.
    EXPECT_EQ(utf8_to_utf16("\xF0\x9F\x98\x80"), u"\xF600");
    EXPECT_EQ(utf8_to_utf16("\x80z"), u"\x80z");
    // A sequence cut off by the end of the input is dropped.
    EXPECT_EQ(utf8_to_utf16("a\xE2\x82"), u"a");
    EXPECT_EQ(to_fixed_utf16<3>("€€€€").view(), u"€€");
}

TEST(Utf16, StrictConversionsEndAtWhatCannotBeConverted) {
    EXPECT_EQ(local_from_utf16(utf16_from_local("aé€😀")), "aé€😀");
    EXPECT_EQ(utf16_from_local("ab\xFFz"), u"ab");
    // A surrogate without its partner ends the conversion, and the "z" after it is lost.
    EXPECT_EQ(local_from_utf16(u"ab\xD800z"), "ab");
    // The € needs three bytes, which do not fit after the "a", so it is left out whole.
    EXPECT_EQ(local_from_utf16(u"a€", 3), "a");
}

TEST(Utf16, CharactersAreCountedWholeAndStrayBytesOneByOne) {
    // A whole sequence counts once; a continuation byte with no lead, or a lead with no
    // continuation, counts as one character by itself.
    const struct {
        const char* text;
        std::size_t count;
        const char* first_two;
    } cases[] = {
        {"aжb", 3, "aж"},
        {"\x80\x80\xd0\xb6", 3, "\x80\x80"},
        {"\xf0\x9f\x98\x80\x80\x80", 3, "\xf0\x9f\x98\x80\x80"},
        {"\xd0", 1, "\xd0"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(utf8_character_count(expected.text), expected.count) << expected.text;
        EXPECT_EQ(first_utf8_characters(expected.text, 2), expected.first_two) << expected.text;
    }
}

TEST(Utf16, FindsTokensAndUrls) {
    std::u16string_view rest = u"  say  hello there";
    // The token is cut from the front of rest, which the next line relies on.
    EXPECT_EQ(wstr_tok(rest, u" "), u"say");
    EXPECT_EQ(trim_utf16(rest), u"hello there");
    // An http URL is preferred even when a www address comes first.
    EXPECT_EQ(find_url_utf16(u"www.a.org or http://b.org now"), u"http://b.org");
    EXPECT_EQ(find_url_utf16(u"see www.a.org"), u"www.a.org");
    EXPECT_EQ(find_url_utf16(u"nothing"), std::nullopt);
}

TEST(Md5, GivesThePublishedDigests) {
    EXPECT_EQ(md5_string_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5_string_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The padding of these 62 bytes spills into a second block.
    EXPECT_EQ(md5_string_hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // These bytes fill sixteen blocks of 64 and one byte more, and their high bit shows up any
    // sign extension.
    EXPECT_EQ(md5_string_hex(std::string(1025, '\xFF')), "707cd69a1a41a38de7cbd04f46caf067");
}

TEST(Md5, AFileHasTheDigestOfAllItsBytesAndOneThatCannotBeReadHasNone) {
    const test::scratch_folder folder;
    const std::string bytes(1025, '\xFF');
    test::put_file("sub/file", bytes);
    const std::optional<md5_digest> digest = md5_file("sub/file");
    ASSERT_TRUE(digest);
    EXPECT_EQ(md5_digest_hex(*digest), md5_string_hex(bytes));
    // A folder opens, and then fails at the first read.
    EXPECT_EQ(md5_file("sub"), std::nullopt);
    EXPECT_EQ(md5_file("missing"), std::nullopt);
}

} // namespace
} // namespace zv
